// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Announcer.h"
#include "Covering.h"
#include "Display.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zarnilo {

class FaceBox;

/// When the items inside the panels are made. At start every panel is hidden, so the first frame
/// shows only the window's own items; what lies inside the panels can wait until it is drawn.
enum class PanelContents {
    WithTheWindow,
    /// In the first idle moment after the window's first frame, or as soon as anything asks for one
    /// of them (a pupil's first click, a timer's tick), whichever comes first.
    AfterTheFirstFrame,
};

/// The main window's display items as widgets, built from the form description, and the lesson
/// logic's view of them.
class WidgetDisplay final : public Display, private form::Arrangement {
public:
    /// Creates every item of the form on `window`, in creation order, stacked as the form stacks
    /// them and linked in the form's Tab order; the panels' contents when `contents` says.
    explicit WidgetDisplay(QWidget *window, PanelContents contents = PanelContents::WithTheWindow);
    ~WidgetDisplay() override;

    /// The item's widget; asking for an item inside a panel makes the panels' contents first.
    QWidget *widget(Item item) const;
    FaceBox *faceBox(Item item) const;

    /// Whether the items inside the panels exist yet.
    bool isComplete() const { return m_complete; }
    /// Makes the items inside the panels, if they are not made yet.
    void complete();
    /// Calls `bind` for each item made so far and for each item made from now on.
    void whenCreated(std::function<void(Item, QWidget *)> bind);
    Announcer &announcer() { return m_announcer; }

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

    // The screen reader's side.
    void setAccessibleName(Item item, std::string_view name) override;
    void setAccessibleDescription(Item item, std::string_view description) override;
    void announce(std::string_view message) override;

private:
    // What lies under a shown panel is out of the pupil's sight, and so out of the keyboard's
    // and the screen reader's: such a widget is hidden (which changes no pixel, the panel being
    // opaque over all of it), and one partly under a panel takes no focus. Followed at every
    // change of visibility, place or caption, and only then.
    bool visibleFlag(Item item) const override { return m_visible[static_cast<std::size_t>(indexOf(item))]; }
    form::Rect rect(Item item) const override;
    void followCovering(Item changed);
    void showAsSeen(Item item);
    void wipeFacesUnder(Item changed);

    bool isMade(Item item) const { return m_widgets[static_cast<std::size_t>(indexOf(item))] != nullptr; }
    QWidget *parentOf(const std::optional<Item> &parent) const;
    void createItems(bool insidePanels);
    template <typename Widget, typename Entry>
    void create(std::span<const Entry> entries, bool insidePanels);
    void stackAsTheFormDoes(std::span<QWidget *const> made);
    void linkTabOrder();
    void letWorkedExamplesBeHeard();
    void rememberFocusPolicies();
    void nameFacesByTheirVerdict();
    void watchForTheFirstFrame();

    QWidget *m_window;
    std::array<QWidget *, itemCount> m_widgets{};
    std::array<bool, itemCount> m_visible{};                // the visible property the logic gave
    std::array<Qt::FocusPolicy, itemCount> m_focusPolicy{}; // as created
    Announcer m_announcer;
    bool m_complete = false;
    std::function<void(Item, QWidget *)> m_bind;
    // What the screen reader is to hear of an item not made yet: given to it when it is made.
    struct Told {
        Item item;
        bool isName;
        QString text;
    };
    std::vector<Told> m_toldEarly;
};

} // namespace zarnilo
