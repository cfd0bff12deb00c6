// Placeholder until the headless backend lands.
namespace Engine::Headless {}
