#pragma once
// What this run of the game allows its analytics, decided by the program
// before the application root starts and put among the runtime's services
// (the root reads it there at its start-up). Without one, a run records with
// the player's consent and uploads nothing: the level tools and tests.

namespace Orvik::Global::Analytics {

struct RunPermissions {
    // The game's --no-analytics: no analytics at all, whatever the consent.
    bool analyticsForbidden = false;
    // The game's own play (not a script, a screenshot or a tool) sends what
    // it records.
    bool uploads = false;
};

}  // namespace Orvik::Global::Analytics
