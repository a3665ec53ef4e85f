// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryDisplay.h"

#include <algorithm>

namespace zarnilo::testing {

namespace {

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a letter stored as C5 BC adds
// one, not two.
int codePoints(std::string_view utf8)
{
    int count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Index into `m_faceLayers`. Anything but PaintBox2 lands on layer 0, so pass face boxes only.
std::size_t layerOf(Item box)
{
    return box == Item::PaintBox2 ? 1 : 0;
}

template <class Entry>
form::Size designedSize(const Entry &entry)
{
    return entry.size;
}
// Labels name their size differently; for them overload resolution prefers this plain function to
// the template.
form::Size designedSize(const form::LabelEntry &entry) { return entry.designedSize; }

constexpr Item faceBoxes[] = {Item::PaintBox1, Item::PaintBox2};

} // namespace

// Lays out every item from the form's tables. Captions are stored directly rather than through
// `setCaption`, so building the window announces no text change.
MemoryDisplay::MemoryDisplay()
{
    // Fixed 7 pixels a character keeps widths independent of installed fonts: a caption of 5 code
    // points is 35 wide.
    textWidth = [](Item, std::string_view caption) { return 7 * codePoints(caption); };

    const auto place = [this](const auto &entry, form::Place where, bool visible) {
        const Item item = entry.item;
        m_sizes[item] = designedSize(entry);
        Properties &p = at(item);
        p.left = where.left;
        p.top = where.top;
        p.visible = visible;
        // Each item starts out with its own picture, named by the item itself; `copyPicture` later
        // passes that name on.
        p.picture = item;
    };
    for (const auto &label : form::labels()) {
        place(label, label.place, label.visible);
        at(label.item).caption = std::string(label.caption);
    }
    for (const auto &shape : form::shapes())
        place(shape, shape.place, true);
    for (const auto &panel : form::panels())
        place(panel, panel.place, panel.visible);
    for (const auto &button : form::buttons()) {
        place(button, button.place, true);
        at(button.item).caption = std::string(button.caption);
    }
    for (const auto &edit : form::edits()) {
        place(edit, edit.place, true);
        m_isEdit[edit.item] = true;
    }
    for (const auto &picture : form::pictures())
        place(picture, picture.place, picture.visible);
    for (const auto &box : form::paintBoxes())
        place(box, box.place, true);
}

void MemoryDisplay::setVisible(Item item, bool visible)
{
    // Setting the same state again neither counts as a change nor wipes a drawn face.
    if (at(item).visible == visible)
        return;
    at(item).visible = visible;
    ++m_visibilityChanges[item];
    // Showing or hiding a face box, the panel it lies on, or anything over it repaints its area.
    for (Item box : faceBoxes)
        if (item == box || item == *form::parentOf(box) || form::liesOver(item, box))
            m_faceLayers[layerOf(box)].clear();
}

void MemoryDisplay::setCaption(Item item, std::string_view text)
{
    // An unchanged text raises no notification, which also stops a handler that writes the same
    // text back from calling itself forever.
    if (at(item).caption == text)
        return;
    // Stored before the notification, so the handler already reads the new text.
    at(item).caption = std::string(text);
    if (m_isEdit[item] && onTextChanged)
        onTextChanged(item);
}

std::string MemoryDisplay::caption(Item item) const
{
    return at(item).caption;
}

int MemoryDisplay::left(Item item) const
{
    return at(item).left;
}

void MemoryDisplay::setLeft(Item item, int left)
{
    at(item).left = left;
}

void MemoryDisplay::setTop(Item item, int top)
{
    at(item).top = top;
}

int MemoryDisplay::width(Item item) const
{
    return textWidth(item, at(item).caption);
}

// Takes the picture `from` shows at this moment, which may itself have been copied from a third
// item.
void MemoryDisplay::copyPicture(Item from, Item to)
{
    at(to).picture = at(from).picture;
}

void MemoryDisplay::drawFrame(Item faceBox, ImageSet set, int frame)
{
    // Recorded ahead of the checks below, so tests also see requests that leave nothing on the
    // box.
    drawRequests.push_back({faceBox, set, frame});
    // A frame outside the set draws nothing, and drawing on a hidden panel leaves no trace.
    if (frame < 0 || frame > 9)
        return;
    // Nor does drawing under a panel that lies over the box.
    const auto parent = form::parentOf(faceBox);
    if (parent && !isSeen(*parent))
        return;
    // Frames pile up in drawing order until the box is wiped or its area repainted.
    m_faceLayers[layerOf(faceBox)].push_back({faceBox, set, frame});
}

void MemoryDisplay::wipeFace(Item faceBox)
{
    m_faceLayers[layerOf(faceBox)].clear();
}

void MemoryDisplay::setAccessibleName(Item item, std::string_view name)
{
    m_accessibleNames[item] = std::string(name);
}

void MemoryDisplay::setAccessibleDescription(Item item, std::string_view description)
{
    // A reference into the store, so the assignment below updates the item's description; only
    // real changes are logged.
    std::string &stored = m_accessibleDescriptions[item];
    if (stored == description)
        return;
    stored = std::string(description);
    descriptionChanges.push_back({item, stored});
}

bool MemoryDisplay::isShown(Item item) const
{
    return form::isShown(item, *this);
}

// A label's width follows its current caption, while its height stays as designed; other items
// keep their designed size.
form::Rect MemoryDisplay::rect(Item item) const
{
    const form::Size size = m_sizes[item];
    const bool sizesToText = std::ranges::find(form::labels(), item, &form::LabelEntry::item) != form::labels().end();
    return {at(item).left, at(item).top, sizesToText ? width(item) : size.width, size.height};
}

// Walks from the item out through its panels, since a covered panel hides everything on it.
// Partial covering does not count here.
bool MemoryDisplay::isSeen(Item item) const
{
    if (!isShown(item))
        return false;
    for (form::Parent current = item; current; current = form::parentOf(*current))
        if (form::sightOf(*current, *this) == form::Sight::Covered)
            return false;
    return true;
}

// Stricter than `isSeen`: an item that is partly covered can be seen yet takes no focus.
bool MemoryDisplay::takesFocus(Item item) const
{
    return isSeen(item) && form::sightOf(item, *this) == form::Sight::Clear;
}

// Worked out afresh from the form's tab order at each call, so it follows panels as they show and
// hide.
std::vector<Item> MemoryDisplay::tabStops() const
{
    std::vector<Item> stops;
    for (Item item : form::tabOrder())
        if (takesFocus(item))
            stops.push_back(item);
    return stops;
}

std::vector<MemoryDisplay::Draw> MemoryDisplay::facePixels(Item box) const
{
    return m_faceLayers[layerOf(box)];
}

} // namespace zarnilo::testing
