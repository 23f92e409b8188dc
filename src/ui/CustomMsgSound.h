#pragma once

#include "ui/DialogFlags.h"

#include <QString>

namespace trevik {

enum class SoundKind {
    None,
    Information, // the system sounds of the icons
    Warning,
    Question,
    Error,
    DefaultBeep,
    SpeakerBeep,
    File,     // a sound file, played without waiting
    Resource, // one of the program's own sounds
};

// What an option dialog's sound name asks for; names compare without regard to case.
SoundKind soundKindOf(const QString& soundName);

// The sound of a standard dialog that is not silent: its icon's sound, or the default beep.
SoundKind soundForIcon(DialogIcon icon);

} // namespace trevik
