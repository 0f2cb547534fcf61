// Under LeakSanitizer: memory that fontconfig keeps for the life of the
// process (its caches, loaded by Qt's font database) is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
