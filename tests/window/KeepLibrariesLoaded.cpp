// The graphics and audio drivers are loaded by SDL and Mesa at run time and
// unloaded again before the program ends. LeakSanitizer looks for leaks only
// at exit, when the allocations those drivers keep for the process's lifetime
// would then show no library name at all, and the suppressions file (which
// names the libraries) could not tell them from our own. Unloading nothing
// keeps every leak report attributable; the process ends right after anyway.
extern "C" int dlclose(void*) { return 0; }
