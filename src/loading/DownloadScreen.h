#pragma once

#include <QString>

namespace trevik {

// What the download sequence shows on its screen (the program's download window, or the tool's terminal).
class DownloadScreen
{
public:
    virtual ~DownloadScreen() = default;
    // The step message, with "¤" already turned into line breaks.
    virtual void showMessage(const QString& text) = 0;
    // The progress bar: bytes of the image sent so far, out of the image's size.
    virtual void showProgress(int value) = 0;
};

} // namespace trevik
