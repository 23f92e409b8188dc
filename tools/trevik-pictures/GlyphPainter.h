#pragma once

#include <QColor>
#include <QImage>

// The 48 x 48 dialog glyphs: a flat disc with a white mark, on the dialog's face colour (the
// pictures are bitmaps without transparency).
enum class GlyphMark { Cross, Question, Information };

QImage paintGlyph(GlyphMark mark, const QColor& disc, const QColor& face);
