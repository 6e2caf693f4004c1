// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a sweep needs from the screen that runs it: the texts it shows, the
// questions it asks, and a way to keep the screen alive between clicks.
// Texts are UTF-8.

#include <string>

namespace velundo::minesweeper {

enum class MessageIcon { Information, Exclamation };

class SweepView {
public:
    virtual ~SweepView() = default;

    virtual void setCaption(const std::string& text) = 0;   // the window caption
    virtual void setWidthText(const std::string& text) = 0;
    virtual void setHeightText(const std::string& text) = 0;
    virtual void setDifficultyText(const std::string& text) = 0;
    virtual void setEstimateText(const std::string& text) = 0;   // how long the sweep takes

    virtual void showMessage(const std::string& text, const std::string& title,
                             MessageIcon icon) = 0;
    // A Yes/No question with an exclamation icon; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;

    // Waits before an automatic click; the screen stays responsive meanwhile.
    virtual void wait(int milliseconds) = 0;
    // Lets the screen handle what is pending.
    virtual void processEvents() = 0;
    // Whether the user stopped the sweep from the screen (Esc, leaving it).
    virtual bool stopRequested() = 0;
};

}  // namespace velundo::minesweeper
