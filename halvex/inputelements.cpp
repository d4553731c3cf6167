// Input fields: the line edit frame, the spin box and the combo box.
#include "elementsupport.h"

#include "styleitem.h"

#include <QtGui/qfontmetrics.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qstyleoption.h>

#include <cmath>

namespace halvex {

namespace {

// --- line edit frame ---------------------------------------------------------------

class EditElement : public StyleElement
{
public:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

    // Measuring, painting and padding each fill their option here, so all three ask the style
    // about the same frame. Unlike the init of the complex controls below, this one overrides
    // nothing.
    void init(QStyleOptionFrame &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        // Raised goes before Sunken is set further down, because a style may test either flag and
        // the two contradict each other. On and Off have no meaning for a text field.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised);
        o.lineWidth = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
        o.midLineWidth = 0;
        o.state |= QStyle::State_Sunken;
        o.features = QStyleOptionFrame::None;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionFrame o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        const int iconExtent = c.style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr);
        // Defaults for an item without content sizes. With a font 17 high, an "x" 7 wide and 16
        // pixel small icons, h is max(17, max(14, 14)) + 2 = 19 and w is 7 * 17 + 4 = 123. A
        // positive content width or height replaces its own default only.
        int h = qMax(fm.height(), qMax(14, iconExtent - 2)) + 2;
        int w = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 4;
        if (c.item->contentWidth() > 0)
            w = c.item->contentWidth();
        if (c.item->contentHeight() > 0)
            h = c.item->contentHeight();
        return c.style->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(w, h), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionFrame o;
        init(o, c, r);
        c.style->drawPrimitive(QStyle::PE_PanelLineEdit, &o, p, nullptr);
    }

    QMargins ninePatchMargins(const StyleContext &c) const override
    {
        const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
        // A frame width of 0 counts as 1, so each margin is at least 5 pixels; a frame of 3 gives
        // 7.
        const int m = qMax(fw, 1) + 4;
        return QMargins(m, m, m, m);
    }

    QMargins padding(const StyleContext &c) const override
    {
        QStyleOptionFrame o;
        // A 100 x 100 probe stands in for the real item, and the distances from its edges become
        // the padding.
        init(o, c, QRect(0, 0, 100, 100));
        const QRect cr = c.style->subElementRect(QStyle::SE_LineEditContents, &o, nullptr);
        if (!cr.isValid())
            return {};
        // QRect::right() and bottom() name the last pixel inside, hence the extra - 1: contents at
        // 2, 2 sized 96 x 96 have right() 97, and 100 - 97 - 1 leaves 2.
        return QMargins(cr.left(), cr.top(), 100 - cr.right() - 1, 100 - cr.bottom() - 1);
    }
};

// --- spin box ------------------------------------------------------------------------

class SpinBoxElement : public ComplexElement<QStyleOptionSpinBox>
{
public:
    // "edit" is marked false, so subControlRect finds its rectangle while hitTest answers "none"
    // over it.
    SpinBoxElement()
        : ComplexElement(QStyle::CC_SpinBox, {{"up", QStyle::SC_SpinBoxUp},
                                              {"down", QStyle::SC_SpinBoxDown},
                                              {"edit", QStyle::SC_SpinBoxEditField, false}})
    {
    }

    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

    void init(QStyleOptionSpinBox &o, const StyleContext &c, const QRect &r) const override
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        // The item's integer value carries four bits: 1 up active, 2 down active, 4 up can step, 8
        // down can step. A value of 6 shows the down button active while only up can step. With 1
        // and 2 both set, up wins.
        const int mask = c.item->value();
        o.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        o.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        if (c.style->styleHint(QStyle::SH_SpinBox_ButtonsInsideFrame, nullptr, nullptr))
            o.subControls |= QStyle::SC_SpinBoxFrame;
        o.activeSubControls = QStyle::SC_None;
        if (mask & 1)
            o.activeSubControls = QStyle::SC_SpinBoxUp;
        else if (mask & 2)
            o.activeSubControls = QStyle::SC_SpinBoxDown;
        QAbstractSpinBox::StepEnabled steps = QAbstractSpinBox::StepNone;
        if (mask & 4)
            steps |= QAbstractSpinBox::StepUpEnabled;
        if (mask & 8)
            steps |= QAbstractSpinBox::StepDownEnabled;
        // A style that doesn't disable buttons at the bounds gets both steps enabled, whatever
        // bits 4 and 8 say.
        if (!c.style->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, nullptr))
            steps = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        o.stepEnabled = steps;
        o.frame = true;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionSpinBox o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        // As a widget spin box: its editor is at least a frameless line
        // edit's height, whatever the content reports.
        int w = c.item->contentWidth();
        // This second option has zero line widths, so the style measures a line edit without a
        // frame. Only the height of the answer is used, which is why w may still be 0 here.
        QStyleOptionFrame editor;
        initOption(editor, c, QRect());
        editor.lineWidth = 0;
        editor.midLineWidth = 0;
        const int editorHeight = c.style->sizeFromContents(QStyle::CT_LineEdit, &editor,
                                                           QSize(w, qMax(fm.height(), 14) + 2), nullptr).height();
        const int h = qMax(c.item->contentHeight(), editorHeight);
        if (w <= 0)
            w = fm.horizontalAdvance(QStringLiteral("99")) + 2;
        // init ran with an empty rectangle; the option gets the measured one before the style sees
        // it.
        o.rect = QRect(0, 0, w, h);
        return c.style->sizeFromContents(QStyle::CT_SpinBox, &o, QSize(w, h), nullptr);
    }
};

// --- combo box --------------------------------------------------------------------------

class ComboBoxElement : public ComplexElement<QStyleOptionComboBox>
{
public:
    // As both names are marked false, hitTest returns "none" before it fills an option or asks the
    // style. subControlRect still resolves them.
    ComboBoxElement()
        // No hit-test answers: the document handles the whole face.
        : ComplexElement(QStyle::CC_ComboBox, {{"edit", QStyle::SC_ComboBoxEditField, false},
                                               {"down", QStyle::SC_ComboBoxArrow, false}})
    {
    }

    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }

    void init(QStyleOptionComboBox &o, const StyleContext &c, const QRect &r) const override
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        o.editable = propBool(c, "editable");
        o.frame = !c.item->flat();
        // Focus on a box that is not editable shows as a selected face; an editable one doesn't
        // get the flag.
        if (c.item->hasFocus() && !o.editable)
            o.state |= QStyle::State_Selected;
        o.subControls = QStyle::SC_All;
        o.activeSubControls = QStyle::SC_None;
        if (c.item->on())
            o.state |= QStyle::State_On;
        if (c.item->sunken()) {
            o.state |= QStyle::State_Sunken;
            o.activeSubControls = QStyle::SC_ComboBoxArrow;
        }
        o.currentText = c.item->text();
        // The size has to be set before the icon is looked up, since elementIcon takes it as an
        // argument.
        o.iconSize = iconSizeFrom(c, c.style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr));
        o.currentIcon = elementIcon(c, "currentIcon", o.iconSize);
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionComboBox o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        int w = c.item->contentWidth();
        int h = c.item->contentHeight();
        // The fractional font height is rounded up, so 16.4 counts as 17 and gives h = 19.
        if (h <= 0)
            h = qMax(int(std::ceil(QFontMetricsF(c.font).height())), 14) + 2;
        if (!o.currentIcon.isNull()) {
            // The content width doesn't count the icon, so it is added here with a gap of 4:
            // content 80 wide and a 16 pixel icon make 100. Without an icon the icon size adds
            // nothing.
            w += o.iconSize.width() + 4;
            h = qMax(h, o.iconSize.height() + 2);
        }
        return c.style->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(w, h), nullptr);
    }

    // How far the edit field lies inside the face at its natural size and at
    // rest (a pressed face may shift it): where an editor goes, as a widget
    // combo box places its line edit.
    QMargins padding(const StyleContext &c) const override
    {
        const QSize size = implicitSize(c);
        QStyleOptionComboBox o;
        init(o, c, QRect(QPoint(0, 0), size));
        // init copies the item's on and sunken states into the option; they are taken out again so
        // that the padding stays put while the box is pressed or open.
        o.state &= ~(QStyle::State_On | QStyle::State_Sunken);
        o.activeSubControls = QStyle::SC_None;
        const QRect er = c.style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, nullptr);
        if (!er.isValid())
            return {};
        // For a 120 x 30 face with the field at 4, 3 sized 90 x 24, the margins are 4, 3, 120 - 93
        // - 1 = 26 and 30 - 26 - 1 = 3. A field reaching past the face gives 0, not a negative
        // margin.
        return QMargins(qMax(0, er.left()), qMax(0, er.top()), qMax(0, size.width() - er.right() - 1),
                        qMax(0, size.height() - er.bottom() - 1));
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionComboBox o;
        init(o, c, r);
        // The label may be drawn with the painter's current pen, so the text colour is set first.
        p->setPen(o.palette.color(QPalette::Text));
        c.style->drawComplexControl(QStyle::CC_ComboBox, &o, p, nullptr);
        // The complex control draws the face without its text and icon. The label follows as a
        // control of its own, after the face so that it isn't covered.
        c.style->drawControl(QStyle::CE_ComboBoxLabel, &o, p, nullptr);
    }

    // The text is centred in the edit field, not in the whole face. A field at y 3, 24 high, with
    // a font 17 high and an ascent of 13 gives 3 + 3 + 13 = 19.
    int baselineOffset(const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionComboBox o;
        init(o, c, r);
        const QRect er = c.style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, nullptr);
        return centredBaseline(QFontMetrics(c.font), er);
    }
};

} // namespace

// The table holds plain pointers, so the elements are function statics that outlive the call. One
// instance serves all items of its type, which works because the elements keep no item state:
// everything comes in through the StyleContext.
void addInputElements(ElementTable &table)
{
    static const EditElement edit;
    static const SpinBoxElement spinBox;
    static const ComboBoxElement comboBox;
    table.insert(QStringLiteral("edit"), &edit);
    table.insert(QStringLiteral("spinbox"), &spinBox);
    table.insert(QStringLiteral("combobox"), &comboBox);
}

} // namespace halvex
