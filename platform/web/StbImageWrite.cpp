// The PNG writer of the shared screenshots. The desktop links Debian's
// compiled libstb; there is no such library for WebAssembly, so the browser
// build compiles the same header's implementation here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
