/*
 * Turns the signals of a control into the size of an indicator and the state of its marks. The
 * setters store their value and run update(), which derives size, position and flags and then
 * calls updateMarkState(), placeMark() and updatePlainShown(). Focus, hover, press and enabled
 * changes affect neither size nor checked state, so they go straight to updateMarkState(). The
 * native mark arrives as a child item through itemChange(), not through a property write.
 */
#include "checkindicatorbase.h"
#include "controlsignals.h"
#include "nativestylemetrics.h"

#include <units.h>

#include <QtQuickTemplates2/private/qquickcheckbox_p.h>
#include <QtQuickTemplates2/private/qquickcheckdelegate_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtQuickTemplates2/private/qquickicon_p.h>

CheckIndicatorBase::CheckIndicatorBase(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(Units::instance(), &Units::spacingChanged, this, &CheckIndicatorBase::update);
}

void CheckIndicatorBase::setControl(QQuickItem *control)
{
    if (control == m_control)
        return;
    disconnectAll(m_controlConnections);
    m_control = control;
    m_button = qobject_cast<QQuickAbstractButton *>(control);
    // Built even for a null control, but connected only below where there is one. The slot keeps
    // the raw pointer: the control is also the sender, so the connection ends with it.
    const auto state = unlessDestroying(control, this, &CheckIndicatorBase::updateMarkState);
    if (control) {
        m_controlConnections << connect(control, &QQuickItem::activeFocusChanged, this, state)
                             << connect(control, &QQuickItem::enabledChanged, this, state);
    }
    if (QQuickAbstractButton *button = m_button) {
        // For changes that can alter the size, the mark's position or the on and partial flags,
        // which updateMarkState() alone would not work out again.
        const auto all = unlessDestroying(control, this, &CheckIndicatorBase::update);
        m_controlConnections << connect(button, &QQuickAbstractButton::checkedChanged, this, all)
                             << connect(button, &QQuickAbstractButton::downChanged, this, state)
                             << connect(button, &QQuickControl::hoveredChanged, this, state)
                             << connect(button, &QQuickControl::mirroredChanged, this, all)
                             << connect(button, &QQuickAbstractButton::iconChanged, this, all);
        // The third state shows in checkState only, as checked is a plain bool. The two classes
        // share no base that declares it, hence the two casts.
        if (auto *box = qobject_cast<QQuickCheckBox *>(button))
            m_controlConnections << connect(box, &QQuickCheckBox::checkStateChanged, this, all);
        else if (auto *row = qobject_cast<QQuickCheckDelegate *>(button))
            m_controlConnections << connect(row, &QQuickCheckDelegate::checkStateChanged, this, all);
    }
    // Runs before controlChanged, so that a handler of that signal reads values already derived
    // from the new control.
    update();
    emit controlChanged();
}

void CheckIndicatorBase::setElementType(const QString &type)
{
    if (type == m_elementType)
        return;
    m_elementType = type;
    update();
    emit elementTypeChanged();
}

bool CheckIndicatorBase::isOn() const
{
    if (m_onSet)
        return m_on;
    return m_button && m_button->isChecked();
}

void CheckIndicatorBase::setOn(bool on)
{
    // From here on the button's own state is ignored, even when the value set is false, until
    // resetOn(). No onChanged here: update() emits it if the outcome differs.
    m_onSet = true;
    m_on = on;
    update();
}

void CheckIndicatorBase::resetOn()
{
    m_onSet = false;
    update();
}

void CheckIndicatorBase::setDrawIcon(bool draw)
{
    if (draw == m_drawIcon)
        return;
    m_drawIcon = draw;
    update();
    emit drawIconChanged();
}

void CheckIndicatorBase::setMark(StyleItem *mark)
{
    if (mark == m_mark)
        return;
    disconnect(m_markConnection);
    m_mark = mark;
    if (mark) {
        // A new widget style sizes the mark anew.
        m_markConnection = connect(mark, &StyleItem::styleNameChanged, this, &CheckIndicatorBase::update);
        // Unique, because a mark that is removed and added again would otherwise be connected
        // twice; this connection is not the one undone above.
        connect(mark, &QQuickItem::heightChanged, this, &CheckIndicatorBase::placeMark, Qt::UniqueConnection);
    }
    update();
    emit markChanged();
}

bool CheckIndicatorBase::isNative() const
{
    return m_elementType == QLatin1String("checkbox") || m_elementType == QLatin1String("radiobutton");
}

int CheckIndicatorBase::plainSize() const
{
    return Units::instance()->iconSizes()->small();
}

int CheckIndicatorBase::pixelMetric(const QString &name) const
{
    return m_mark ? m_mark->pixelMetric(name) : 0;
}

// The mark is known as soon as it is made, before any binding of the
// document runs: the control's bindings ask it for metrics at once.
void CheckIndicatorBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange && !m_mark) {
        if (auto *mark = qobject_cast<StyleItem *>(value.item))
            setMark(mark);
    } else if (change == ItemChildRemovedChange && value.item == m_mark) {
        // Clears the mark, so that the next StyleItem child added can take its place.
        setMark(nullptr);
    } else if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        updatePlainShown();
    }
}

void CheckIndicatorBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// Works out everything from the control's state at once: each input is a
// signal of the control, none is a binding.
void CheckIndicatorBase::update()
{
    QQuickAbstractButton *button = m_button;
    bool partial = false;
    if (m_elementType == QLatin1String("checkbox")) {
        if (auto *box = qobject_cast<QQuickCheckBox *>(button))
            partial = box->checkState() == Qt::PartiallyChecked;
        else if (auto *row = qobject_cast<QQuickCheckDelegate *>(button))
            partial = row->checkState() == Qt::PartiallyChecked;
    }
    const QQuickIcon icon = button ? button->icon() : QQuickIcon();
    const bool hasIcon = m_drawIcon && button && (!icon.name().isEmpty() || !icon.source().isEmpty());
    // An icon without a width of its own takes the plain size. With a mark of 20 by 20, a spacing
    // of 4 and an icon of 32, the implicit size becomes 20 + 4 + 32 = 56 wide and 32 high.
    const int iconSize = icon.width() > 0 ? icon.width() : plainSize();
    // The native mark's size, known before the mark itself completes: the
    // indicator's size is right from the start, and the control's bindings
    // that read it run once.
    m_markSize = isNative() ? NativeStyleMetrics::nativeIndicatorSize(m_elementType) : QSizeF(plainSize(), plainSize());
    const qreal markX = button && button->isMirrored() ? width() - m_markSize.width() : 0;

    const int spacing = Units::instance()->smallSpacing();
    setImplicitSize(m_markSize.width() + (hasIcon ? spacing + iconSize : 0),
                    qMax<qreal>(m_markSize.height(), hasIcon ? iconSize : 0));

    // Compared before the members are overwritten and emitted after all of them are stored, so
    // that a handler of one signal never reads an old value of another.
    const bool partialChange = partial != m_partial;
    const bool iconChange = hasIcon != m_hasIcon || iconSize != m_iconSize;
    const bool markXChange = markX != m_markX;
    m_partial = partial;
    m_hasIcon = hasIcon;
    m_iconSize = iconSize;
    m_markX = markX;
    updateMarkState();
    placeMark();
    // m_shownOn is the value last announced. Setting on to true over a checked button therefore
    // emits nothing.
    if (isOn() != m_shownOn) {
        m_shownOn = isOn();
        emit onChanged();
    }
    if (partialChange)
        emit partialChanged();
    if (iconChange)
        emit iconChanged();
    if (markXChange)
        emit markXChanged();
    updatePlainShown();
}

// Made when it can first be seen, shown in a window, and kept while on, so
// that a menu's rows do not make their marks again each time it opens.
void CheckIndicatorBase::updatePlainShown()
{
    // Once shown, the old value stands in for visibility: on while hidden gives false, opening the
    // menu true, closing it still true. Turning off resets it, and turning on again while hidden
    // stays false until the next showing.
    const bool shown = !isNative() && isOn() && (m_plainShown || (isVisible() && window()));
    if (shown == m_plainShown)
        return;
    m_plainShown = shown;
    emit plainShownChanged();
}

void CheckIndicatorBase::updateMarkState()
{
    StyleItem *mark = m_mark;
    if (!mark)
        return;
    QQuickAbstractButton *button = m_button;
    mark->setElementType(isNative() ? m_elementType : QString());
    mark->setControl(m_control);
    mark->setOn(isOn());
    mark->setSunken(button && button->isDown());
    mark->setHover(button && button->isHovered());
    mark->setHasFocus(m_control && m_control->hasActiveFocus());
    mark->setEnabled(!m_control || m_control->isEnabled());
    // Hidden in the third state too, which the document draws with a mark of its own.
    mark->setVisible(isNative() && !m_partial);
}

void CheckIndicatorBase::placeMark()
{
    // Centred vertically: a mark 20 high in an indicator 30 high sits at y = 5.
    if (StyleItem *mark = m_mark)
        mark->setPosition(QPointF(m_markX, (height() - mark->height()) / 2));
}
