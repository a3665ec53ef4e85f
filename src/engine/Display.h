// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Items.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarnilo {

/// What the lesson logic may do to the main window's display items.
///
/// The logic never sees a widget: the window implements this with its widgets, the tests with a
/// model in memory. Texts are UTF-8. Setting a property to the value it already has changes nothing.
class Display {
public:
    virtual ~Display() = default;

    /// Hiding an item hides everything inside it; a shown item is seen only while its container is.
    virtual void setVisible(Item item, bool visible) = 0;
    /// The item's own visible property, as last set: true for an item inside a hidden panel too.
    virtual bool visibleFlag(Item item) const = 0;

    /// The caption of a label, which sizes itself to its new caption at once. (The same two
    /// operations carry an edit's text; `setText` and `text` say so where an edit is meant.)
    virtual void setCaption(Item item, std::string_view text) = 0;
    virtual std::string caption(Item item) const = 0;

    /// The text of an edit, as typed by the pupil or written by the logic.
    void setText(Item edit, std::string_view text) { setCaption(edit, text); }
    std::string text(Item edit) const { return caption(edit); }

    virtual int left(Item item) const = 0;
    virtual void setLeft(Item item, int left) = 0;
    virtual void setTop(Item item, int top) = 0;
    /// For a label, the width of its current caption in its font.
    virtual int width(Item item) const = 0;

    /// The picture item `to` takes over the picture of `from`, drawn stretched to its own size.
    virtual void copyPicture(Item from, Item to) = 0;

    /// Draws picture `frame` of a face set at the top-left corner of a face box, leaving the
    /// pixels that the frame's mask leaves out as they are. Frames outside 0 to 9 draw nothing.
    virtual void drawFrame(Item faceBox, ImageSet set, int frame) = 0;
    /// Repaints a face box's area, shown or hidden, with what lies there: the faces drawn into it
    /// are gone, and so is what it told the screen reader of them. (Hiding a box that is hidden
    /// already changes nothing, and so wipes nothing.)
    virtual void wipeFace(Item faceBox) = 0;

    /// Marks the worked example of the explanation panel `panel` as held still by the pupil, or no
    /// longer held: a small sign in the panel, for the eye (the voice says it as the pupil holds it).
    virtual void showHeld(Item panel, bool held) = 0;

    // What a screen reader says, beside what the screen shows; none of it changes the screen.
    /// What an item is called, such as what goes into an answer edit.
    virtual void setAccessibleName(Item item, std::string_view name) = 0;
    /// What an item says beyond its name: the task an answer edit belongs to, the worked example of
    /// an explanation panel. The screen reader gets it right after the name, in speech and on
    /// braille, as it stands when the item is read.
    virtual void setAccessibleDescription(Item item, std::string_view description) = 0;
    /// Says `message` to the pupil once, without moving the keyboard focus.
    virtual void announce(std::string_view message) = 0;

    void show(Item item) { setVisible(item, true); }
    void hide(Item item) { setVisible(item, false); }
    void show(std::initializer_list<Item> items)
    {
        for (Item item : items)
            show(item);
    }
    void hide(std::initializer_list<Item> items)
    {
        for (Item item : items)
            hide(item);
    }
};

} // namespace zarnilo
