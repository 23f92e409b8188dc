#pragma once

#include <QString>

namespace trevik {

// Where the program's own files lie, found from its executable's folder so that one tree works installed,
// unpacked anywhere, or in the build folder: an installed bin/trevik keeps its modules in
// lib/<triplet>/trevik and its read-only data in share/trevik beside bin/; a build folder keeps both
// beside the executable.
class InstalledLayout
{
public:
    explicit InstalledLayout(const QString& exeFolder);

    // The private modules: the movie viewer's folder and the demo's stand-in diagnostic program.
    QString moduleFolder() const;
    QString viewerFolder() const; // <modules>/viewer
    // The read-only data; its demo/ is the demo program folder the package ships.
    QString dataFolder() const;
    QString shippedDemo() const;    // <data>/demo
    QString standinProgram() const; // <modules>/Diagnostico

private:
    QString m_exeFolder;
};

} // namespace trevik
