#pragma once

#include <QImage>

// The 200 x 64 header logo: the product's name with the maker's name under it, beside a small emblem.
QImage paintLogo();
