// Options the sanitizers read from the program itself, so that a build with
// PANEL_SANITIZE=ON (every program of it: the host, the tests, the artwork
// programs the build runs) works as it is, without options in the
// environment. Options given in the environment still take precedence.
extern "C" {

// Fontconfig and cairo keep caches for the life of the process, by design.
__attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libcairo\n";
}

// The suppressed caches are expected: no report of them on the program's output.
__attribute__((used, visibility("default"))) const char* __lsan_default_options() { return "print_suppressions=0"; }

__attribute__((used, visibility("default"))) const char* __asan_default_options() { return "detect_leaks=1"; }

__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
