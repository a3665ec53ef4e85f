// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Announcer.h"
#include "Covering.h"
#include "Display.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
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

    /// The item's widget. One inside a panel whose contents are not made yet is made first, with
    /// the rest of them (`complete`).
    QWidget *widget(Item item);
    FaceBox *faceBox(Item item);

    /// Whether the items inside the panels exist yet.
    bool isComplete() const { return m_complete; }
    /// Makes what is not made yet, the items inside the panels, and gives them what the screen
    /// reader was told of them meanwhile: at the first need of one of them, or in the first idle
    /// moment after the window's first frame. The one place where items are made after the window.
    void complete();

    /// Why an item is hidden from the pupil, if it is: by itself, or by a panel around it.
    enum class Hidden : std::uint8_t {
        No,
        /// Its own visible property is off: the logic hid it, or the form starts it hidden.
        ByItsVisibleProperty,
        /// A shown panel lies over all of it, so it is out of the pupil's sight, and hidden from the
        /// keyboard and the screen reader as well (which changes no pixel, the panel being opaque).
        UnderAPanel,
        /// It lies in a panel whose contents are not made yet.
        NotMadeYet,
    };
    Hidden whyHidden(Item item) const;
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
    void showHeld(Item panel, bool held) override;

    // The screen reader's side.
    void setAccessibleName(Item item, std::string_view name) override;
    void setAccessibleDescription(Item item, std::string_view description) override;
    void announce(std::string_view message) override;

private:
    // What lies under a shown panel (`Hidden::UnderAPanel`), followed at every change of
    // visibility, place or caption, and only then.
    bool visibleFlag(Item item) const override { return m_visible[item]; }
    form::Rect rect(Item item) const override;
    void followCovering(Item changed);
    Hidden whyHidden(Item item, form::Sight sight) const;
    void showAsSeen(Item item);
    void wipeFacesUnder(Item changed);

    bool isMade(Item item) const { return m_widgets[item] != nullptr; }
    // What the logic reads: it reads an item only in answer to a click, a change of an edit or a
    // timer's tick that its lesson's choice started, all of which come after the panels' contents
    // are made; reading makes nothing.
    const QWidget *made(Item item) const;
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
    ItemArray<QWidget *> m_widgets{};
    ItemArray<bool> m_visible{};                // the visible property the logic gave
    ItemArray<Qt::FocusPolicy> m_focusPolicy{}; // as created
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
