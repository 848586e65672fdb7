// Linked into the sanitized programs, so that the leak check reports our leaks and not the system's.

// The OpenGL driver keeps a few blocks in its globals, which would look lost once it is unloaded. Left loaded,
// it also keeps its names in stack traces.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
