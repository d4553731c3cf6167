/*
 * Fills and frames a list row according to the row's state. Signals connected in setControl lead
 * to updateColor, which asks look for one of four looks and fades or jumps to its colour, and to
 * updateFrame, which follows keyboard focus; updateRadius depends on the table view instead. The
 * theme and the fade are made on first need, so m_theme stays null until a row shows a colour or a
 * frame, and code that reads it calls ensureTheme or tests it first.
 */
#include "defaultlistitembackground.h"
#include "controlsignals.h"

#include <platformtheme.h>
#include <units.h>

#include <QtCore/qvariantanimation.h>
#include <QtQuickTemplates2/private/qquickcheckdelegate_p.h>
#include <QtQuickTemplates2/private/qquickradiodelegate_p.h>
#include <QtQuickTemplates2/private/qquickswitchdelegate_p.h>
#include <QtQuickTemplates2/private/qquicktreeviewdelegate_p.h>

using Tessaro::Platform::PlatformTheme;

DefaultListItemBackground::DefaultListItemBackground(QQuickItem *parent)
    : QQuickRectangle(parent)
{
    // A Rectangle is white by default and would cover what lies behind a row at rest.
    setColor(Qt::transparent);
    // The frame shows only with keyboard focus.
    border()->setWidth(0);
    updateSize();
    updateRadius();
    connect(Units::instance(), &Units::gridUnitChanged, this, &DefaultListItemBackground::updateSize);
}

DefaultListItemBackground::~DefaultListItemBackground() = default;

void DefaultListItemBackground::setControl(QQuickItemDelegate *control)
{
    if (control == m_control)
        return;
    disconnectAll(m_controlConnections);
    m_control = control;
    // Both belong to the former control. An old property index used on an object of another class
    // would read some unrelated property.
    m_table = nullptr;
    m_sectionProperty = -1;
    if (control) {
        const auto look = unlessDestroying(control, this, &DefaultListItemBackground::updateColor);
        m_controlConnections = {
            connect(control, &QQuickAbstractButton::pressedChanged, this, look),
            connect(control, &QQuickAbstractButton::checkedChanged, this, look),
            connect(control, &QQuickAbstractButton::downChanged, this, look),
            connect(control, &QQuickControl::hoveredChanged, this, look),
            connect(control, &QQuickItemDelegate::highlightedChanged, this, look),
            connect(control, &QQuickControl::visualFocusChanged, this,
                    unlessDestroying(control, this, &DefaultListItemBackground::updateFrame)),
        };
        // A check, radio or switch row that a derived delegate marks as a
        // section header keeps its text colour, and so gets no highlight.
        if (qobject_cast<QQuickCheckDelegate *>(control) || qobject_cast<QQuickRadioDelegate *>(control)
            || qobject_cast<QQuickSwitchDelegate *>(control)) {
            // The property is looked up by name because the templates' own classes do not declare
            // it; -1 means that this row has none.
            m_sectionProperty = control->metaObject()->indexOfProperty("sectionDelegate");
            if (m_sectionProperty >= 0) {
                const QMetaProperty property = control->metaObject()->property(m_sectionProperty);
                if (property.hasNotifySignal()) {
                    // The signal is known only at run time, so the connection is made through meta
                    // methods. That is why updateColor is declared as a slot: indexOfSlot would
                    // not find a plain member function.
                    m_controlConnections << connect(control, property.notifySignal(), this,
                                                    metaObject()->method(metaObject()->indexOfSlot("updateColor()")));
                }
            }
        }
        // Passing true creates the attached object if the row has none yet, so a view that arrives
        // later is still noticed.
        m_table = qobject_cast<QQuickTableViewAttached *>(qmlAttachedPropertiesObject<QQuickTableView>(control, true));
        if (m_table)
            m_controlConnections << connect(m_table, &QQuickTableViewAttached::viewChanged, this,
                                            &DefaultListItemBackground::updateRadius);
    }
    updateRadius();
    updateColor();
    updateFrame();
    emit controlChanged();
}

void DefaultListItemBackground::componentComplete()
{
    // The base call comes first: after it isComponentComplete is true and colour changes may fade.
    QQuickRectangle::componentComplete();
    updateColor();
}

bool DefaultListItemBackground::sectionDelegate() const
{
    // Only look calls this, after it has found m_control set.
    return m_sectionProperty >= 0 && m_control->metaObject()->property(m_sectionProperty).read(m_control).toBool();
}

DefaultListItemBackground::Look DefaultListItemBackground::look() const
{
    QQuickItemDelegate *c = m_control;
    if (!c)
        return Look::None;
    const bool pressed = c->isPressed();
    const bool checked = c->isChecked();
    const bool highlighted = c->isHighlighted();
    // The rows whose label shows the highlighted text colour.
    bool emphasised;
    // The kinds of row differ in what turns their label to the highlighted colour. A pressed check
    // row gets the full highlight while unchecked but only a tint once checked, and a radio or
    // switch row does not count highlighted at all.
    if (qobject_cast<QQuickTreeViewDelegate *>(c))
        emphasised = highlighted || checked || pressed;
    else if (qobject_cast<QQuickCheckDelegate *>(c))
        emphasised = !sectionDelegate() && ((pressed && !checked) || highlighted);
    else if (qobject_cast<QQuickRadioDelegate *>(c) || qobject_cast<QQuickSwitchDelegate *>(c))
        emphasised = !sectionDelegate() && pressed && !checked;
    else
        emphasised = highlighted || c->isDown();
    if (emphasised)
        return Look::Highlight;
    // Reached by rows whose label keeps its colour, such as a highlighted radio row that is not
    // pressed, or a pressed section header.
    if (highlighted || pressed)
        return Look::StrongTint;
    return c->isHovered() ? Look::Tint : Look::None;
}

// Most rows never show a colour or a frame: their theme is made only once
// one does.
void DefaultListItemBackground::ensureTheme()
{
    // Besides saving work, this keeps the two connections below from being made twice.
    if (m_theme)
        return;
    m_theme = PlatformTheme::get(this);
    connect(m_theme, &PlatformTheme::colorsChanged, this, &DefaultListItemBackground::updateColor);
    connect(m_theme, &PlatformTheme::colorsChanged, this, &DefaultListItemBackground::updateFrame);
}

void DefaultListItemBackground::updateColor()
{
    const Look wanted = look();
    // Each look but None reads m_theme in the switch below, so it has to exist by then.
    if (wanted != Look::None)
        ensureTheme();
    QColor target = Qt::transparent;
    switch (wanted) {
    case Look::None:
        break;
    case Look::Tint:
        target = m_theme->highlightColor();
        target.setAlphaF(0.15f);
        break;
    case Look::StrongTint:
        target = m_theme->highlightColor();
        target.setAlphaF(0.3f);
        break;
    case Look::Highlight:
        target = m_theme->highlightColor();
        break;
    }
    // m_target is where the fill is heading, not the colour shown now, so a signal that leaves the
    // look alone does not restart a running fade. It begins as an invalid colour, which differs
    // even from transparent, so the first call goes through.
    if (target == m_target)
        return;
    m_target = target;
    const int duration = Units::instance()->shortDuration();
    if (!isComponentComplete() || duration <= 0) {
        // A fade still running would overwrite the colour at its next step.
        if (m_fade)
            m_fade->stop();
        setColor(target);
        return;
    }
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            setColor(value.value<QColor>());
        });
    }
    // start does nothing on a running animation, so it is stopped first. The new fade begins at
    // the colour shown now and does not jump: a hover left halfway to an alpha of 0.15 fades back
    // from about 0.075.
    m_fade->stop();
    m_fade->setDuration(duration);
    m_fade->setStartValue(color());
    m_fade->setEndValue(target);
    m_fade->start();
}

void DefaultListItemBackground::updateFrame()
{
    const bool focused = m_control && m_control->hasVisualFocus();
    if (focused)
        ensureTheme();
    // The theme may exist for the fill alone; the frame's colour is then kept current even at
    // width 0.
    if (m_theme)
        border()->setColor(m_theme->focusColor());
    border()->setWidth(focused ? 1 : 0);
}

void DefaultListItemBackground::updateRadius()
{
    // The attached object exists for rows outside tables too, so it is its view that tells whether
    // the row is in one.
    setRadius(m_table && m_table->view() ? 0 : Units::instance()->cornerRadius());
}

void DefaultListItemBackground::updateSize()
{
    const int grid = Units::instance()->gridUnit();
    setImplicitSize(grid, grid);
}
