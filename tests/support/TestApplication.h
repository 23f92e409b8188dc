#pragma once

#include <QCoreApplication>

namespace trevik::test {

// Makes the one application object of a test program (QApplication for widget tests) and keeps it to
// the end; true when this call made it.
template <typename Application> bool makeApplication()
{
    if (QCoreApplication::instance())
        return false;
    static int argc = 1;
    static char name[] = "trevik_tests";
    static char* argv[] = {name, nullptr};
    new Application(argc, argv);
    return true;
}

// Core tests that run an event loop.
inline void ensureCoreApplication()
{
    makeApplication<QCoreApplication>();
}

} // namespace trevik::test
