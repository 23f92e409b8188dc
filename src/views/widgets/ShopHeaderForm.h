#pragma once

class QWidget;

namespace trevik {

class TDezoFlx;
class UserPrompts;

// The Tools screen's form for the shop's name, address and phone. Saving writes them to the settings
// store at once; a store that refuses says so and the form stays open with what was typed.
void editShopHeader(QWidget* owner, TDezoFlx& settings, UserPrompts& prompts);

} // namespace trevik
