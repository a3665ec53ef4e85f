// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Display.h"
#include "Covering.h"
#include "FormDescription.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zarnilo::testing {

/// The main window as plain data: every item of the form with the properties the logic touches,
/// starting as the form describes them. Labels are as wide as their caption has characters times
/// a fixed width, unless a test gives its own rule.
class MemoryDisplay final : public Display, public form::Arrangement {
public:
    struct Properties {
        bool visible = true;
        std::string caption;
        int left = 0;
        int top = 0;
        Item picture{};    // the picture store whose picture a picture item shows
        bool held = false; // a worked example's panel marked as held
    };
    struct Draw {
        Item box;
        ImageSet set;
        int frame;
    };

    MemoryDisplay();

    // Display
    void setVisible(Item item, bool visible) override;
    void setCaption(Item item, std::string_view text) override;
    std::string caption(Item item) const override;
    int left(Item item) const override;
    void setLeft(Item item, int left) override;
    void setTop(Item item, int top) override;
    int width(Item item) const override;
    void copyPicture(Item from, Item to) override;
    void drawFrame(Item faceBox, ImageSet set, int frame) override;
    void wipeFace(Item faceBox) override;
    void showHeld(Item panel, bool held) override { at(panel).held = held; }
    /// Whether the panel shows the sign of a held worked example.
    bool showsHeld(Item panel) const { return at(panel).held; }

    // What a screen reader is given. A description set to what it already is tells it nothing.
    void setAccessibleName(Item item, std::string_view name) override;
    void setAccessibleDescription(Item item, std::string_view description) override;
    void announce(std::string_view message) override { announcements.emplace_back(message); }
    std::string accessibleName(Item item) const { return m_accessibleNames[item]; }
    std::string accessibleDescription(Item item) const
    {
        return m_accessibleDescriptions[item];
    }
    struct DescriptionChange {
        Item item;
        std::string description;
    };
    /// Every description the screen reader was told of, in order.
    std::vector<DescriptionChange> descriptionChanges;
    /// Every message said to the pupil, in order.
    std::vector<std::string> announcements;

    /// The item's own visible property.
    bool visibleFlag(Item item) const override { return at(item).visible; }
    /// Seen on the screen: the item and every panel around it are visible.
    bool isShown(Item item) const;
    int top(Item item) const { return at(item).top; }
    Item picture(Item item) const { return at(item).picture; }

    /// The pupil types: the edit's text becomes `text`, and its change event fires.
    void type(Item edit, std::string_view text) { setCaption(edit, text); }

    /// Called after an edit's text changed, as the window's change events are.
    std::function<void(Item edit)> onTextChanged;
    /// The width of a label for a caption; by default 7 pixels a character.
    std::function<int(Item label, std::string_view caption)> textWidth;

    /// Every drawFrame request, in order.
    std::vector<Draw> drawRequests;
    /// The frames that left pixels in a face box since it was last wiped (shown or hidden, or
    /// wiped as such).
    std::vector<Draw> facePixels(Item box) const;

    // What a pupil can see and reach: an item under a shown panel stacked above it is out of
    // sight, and one partly under it takes no keyboard focus either.
    form::Rect rect(Item item) const override;
    /// Shown, and no shown panel lies over all of it or of a panel around it.
    bool isSeen(Item item) const;
    /// Seen, with nothing over any part of it: the Tab key stops there.
    bool takesFocus(Item item) const;
    /// The Tab key's stops, in order from `BitBtn1`.
    std::vector<Item> tabStops() const;

    /// How often an item's visibility really changed.
    int visibilityChanges(Item item) const { return m_visibilityChanges[item]; }

private:
    Properties &at(Item item) { return m_items[item]; }
    const Properties &at(Item item) const { return m_items[item]; }

    ItemArray<Properties> m_items{};
    ItemArray<bool> m_isEdit{};
    ItemArray<form::Size> m_sizes{};
    ItemArray<int> m_visibilityChanges{};
    std::array<std::vector<Draw>, 2> m_faceLayers; // PaintBox1, PaintBox2
    ItemArray<std::string> m_accessibleNames{};
    ItemArray<std::string> m_accessibleDescriptions{};
};

} // namespace zarnilo::testing
