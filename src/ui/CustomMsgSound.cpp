/*
 * Picks the kind of sound from a sound name or from a dialog's icon, and plays nothing itself.
 */
#include "ui/CustomMsgSound.h"

namespace trevik {

SoundKind soundKindOf(const QString& soundName)
{
    // Caught first, as an empty name would otherwise match nothing below and end as Resource.
    if (soundName.isEmpty())
        return SoundKind::None;
    struct Named
    {
        const char* name;
        SoundKind kind;
    };
    static const Named named[] = {
        {"MB_ICONINFORMATION", SoundKind::Information},
        {"MB_ICONEXCLAMATION", SoundKind::Warning},
        {"MB_ICONQUESTION", SoundKind::Question},
        {"MB_ICONERROR", SoundKind::Error},
        {"BEEP", SoundKind::DefaultBeep},
        {"0", SoundKind::DefaultBeep},
        {"65535", SoundKind::SpeakerBeep},
    };
    // A name must match whole: "beep" gives DefaultBeep, while "beep.wav" matches no entry and,
    // having no slash or backslash, ends as Resource.
    for (const Named& entry : named) {
        if (soundName.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.kind;
    }
    // "/" counts too: file paths on this platform are written with it.
    const bool isPath = soundName.contains(u'\\') || soundName.contains(u'/');
    return isPath ? SoundKind::File : SoundKind::Resource;
}

SoundKind soundForIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Error:
        return SoundKind::Error;
    case DialogIcon::Question:
        return SoundKind::Question;
    case DialogIcon::Warning:
        return SoundKind::Warning;
    case DialogIcon::Information:
        return SoundKind::Information;
    case DialogIcon::None:
        break;
    }
    // None ends here, so a dialog without an icon still gets a sound.
    return SoundKind::DefaultBeep;
}

} // namespace trevik
