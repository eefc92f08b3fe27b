// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/window_behaviour.h"

#include "app/widgets/window_layout.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// A window's Esc is its shortcut also while one of its popups has the keys:
// a drop-down list closes itself as Esc comes and still leaves the key to
// the window. Whether a popup was open is seen as the key arrives.
class EscapeWatch final : public QObject
{
public:
    static EscapeWatch &instance()
    {
        static auto *watch = [] {
            auto *made = new EscapeWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        return *watch;
    }

    // Whether the Esc being handled found a popup open; it closes if it still is.
    bool closedPopup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return std::exchange(m_popupOpen, false);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The key goes from widget to parent, and the popup may close on the way.
        const bool escape = (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyRelease)
                            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        if (escape)
            m_popupOpen
                = event->type() == QEvent::ShortcutOverride && (m_popupOpen || QApplication::activePopupWidget());
        return false;
    }

private:
    using QObject::QObject;

    bool m_popupOpen = false;
};

} // namespace

QAction *AddEscapeAction(QWidget &window, const QString &text, std::function<void()> close)
{
    EscapeWatch &watch = EscapeWatch::instance();
    auto *action = new QAction(text, &window);
    action->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(action, &QAction::triggered, &window, [&watch, close = std::move(close)] {
        if (!watch.closedPopup())
            close();
    });
    window.addAction(action);
    return action;
}

void CloseOnEscape(QWidget &window)
{
    AddEscapeAction(window, QCoreApplication::translate("Window", "Закрыть"), [&window] { window.close(); });
}

void FitIntoScreen(QWidget &window, QSize preferred)
{
    const QScreen *screen = window.screen();
    if (!screen) {
        window.resize(preferred);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - app::layout::kFrameAllowance;
    window.resize(preferred.boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room)));
    const QSize framed = window.size() + app::layout::kFrameAllowance;
    const QPoint corner
        = available.topLeft()
          + QPoint((available.width() - framed.width()) / 2, (available.height() - framed.height()) / 2);
    window.move(std::max(corner.x(), available.left()), std::max(corner.y(), available.top()));
}

void BringToFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

bool IsWindowShortcut(const QWidget &window, const QKeyEvent &key)
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    const auto among = [&pressed](const QList<QKeySequence> &keys) { return keys.contains(pressed); };
    const QList<QAction *> actions = window.actions();
    const QList<QShortcut *> shortcuts = window.findChildren<QShortcut *>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(actions,
                               [&](const QAction *action) { return action->isEnabled() && among(action->shortcuts()); })
           || std::ranges::any_of(
               shortcuts, [&](const QShortcut *shortcut) { return shortcut->isEnabled() && among(shortcut->keys()); });
}
