// Linked into every program of a sanitizer build, so that the tests, the tools they start and a
// developer's own runs all use the project's settings and suppressions without any environment.
// Options given in ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS still take precedence.

#include <dlfcn.h>

namespace {

// The GL library closes the Mesa driver when the window system goes away, before the leak report at
// exit, and leaks of a closed library can no longer be named or suppressed. Loaded here first and
// never unloaded, the driver keeps its name (every Mesa driver is one file under several names).
[[gnu::constructor]] void keepTheMesaDriverLoaded()
{
    if (TREVIK_MESA_DRIVER[0] != '\0')
        dlopen(TREVIK_MESA_DRIVER, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
}

} // namespace

extern "C" {

// The web engine frees some of its own objects through a sized delete of their base type; ASan cannot
// confine that check to one library, so it is off in the programs that can load the engine, those with
// the screens (mismatches of malloc and delete are still caught there), and on in every other.
#if TREVIK_MAY_LOAD_WEB_ENGINE
#define TREVIK_SIZED_DELETE_CHECK ":new_delete_type_mismatch=0"
#else
#define TREVIK_SIZED_DELETE_CHECK ":new_delete_type_mismatch=1"
#endif

const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
           TREVIK_SIZED_DELETE_CHECK;
}

const char* __lsan_default_options()
{
    return "suppressions=" TREVIK_SANITIZER_DIR "/lsan.supp:print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "suppressions=" TREVIK_SANITIZER_DIR "/ubsan.supp:print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
