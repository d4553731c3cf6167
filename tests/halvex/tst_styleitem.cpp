// StyleItem against Qt Widgets: what it paints, the sizes and metrics it
// reports, and how it copes with bad input.
#include "itembranchindicators.h"
#include "styleitem.h"

#include <QtCore/qdir.h>
#include <QtCore/qregularexpression.h>
#include <QtGui/qicon.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpainter.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qmenu.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qcheckbox.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qdial.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qprogressbar.h>
#include <QtWidgets/qpushbutton.h>
#include <QtWidgets/qradiobutton.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qslider.h>
#include <QtWidgets/qspinbox.h>
#include <QtWidgets/qsplitter.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstylefactory.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qtabbar.h>
#include <QtWidgets/qtabwidget.h>
#include <QtWidgets/qtoolbutton.h>
#include <QtWidgets/qtreeview.h>

#include <functional>
#include <limits>

namespace {

// What a pixel test tolerates: a channel may differ by `channel`, and at
// most `fraction` of the pixels may differ by more.
struct Tolerance
{
    // With both defaults not one pixel may differ by more than 2. The dial's {8, 0.003} allows 30
    // of its 100 × 100 pixels to differ by more than 8.
    int channel = 2;
    double fraction = 0.0;
};

// Compares pixel by pixel and returns a text for the failure message; the verdict goes to *ok. It
// starts as false, so pictures of unequal size fail at once. An exclusion that covers the whole
// picture leaves counted at 0 and fails as well, so a case cannot pass without having compared
// anything.
QString diffReport(const QImage &a, const QImage &b, const QRegion &exclude, Tolerance tol, bool *ok)
{
    *ok = false;
    if (a.size() != b.size())
        return QStringLiteral("size %1x%2 vs %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    // One common format without premultiplied alpha, so that the channels of a grabbed window and
    // of a rendered widget can be subtracted directly whatever format each came in.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int bad = 0, counted = 0, worst = 0;
    QPoint worstAt;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            // The region is in image pixels counted from the picture's corner. The cases drawn at
            // a scale other than 1 exclude nothing, so widget coordinates and image pixels agree
            // wherever a region is given.
            if (exclude.contains(QPoint(i, j)))
                continue;
            ++counted;
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            // The worst of the four channels counts for the pixel, alpha included. A pixel off by
            // 3 in one channel is bad under the default limit of 2, one off by 2 in all four is
            // not.
            const int d = qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                               qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))));
            if (d > worst) {
                worst = d;
                worstAt = QPoint(i, j);
            }
            if (d > tol.channel)
                ++bad;
        }
    }
    *ok = counted > 0 && bad <= tol.fraction * counted;
    return QStringLiteral("%1 of %2 pixels differ, worst %3 at %4,%5")
            .arg(bad).arg(counted).arg(worst).arg(worstAt.x()).arg(worstAt.y());
}

// Expose the protected option builders of the widgets; a case that reads them
// builds its widget as one of these.
class ScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;
    using QScrollBar::initStyleOption;
};

// hoverAt() and the spin box cases get a plain QSpinBox pointer and cast it back to this class, so
// a widget passed to them has to be constructed as a SpinBox.
class SpinBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
    using QSpinBox::initStyleOption;
};

// Gives the size of a single tab, which QTabBar keeps protected; implicitSizes_data() expects it
// of the "tab" element.
class TabBar : public QTabBar
{
public:
    using QTabBar::tabSizeHint;
};

// As with SpinBox, the fidelity cases cast a QComboBox pointer back to this class before they read
// its option, so they construct this type.
class ComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    using QComboBox::initStyleOption;
};

// A 16 × 16 disc of the given colour in a file of the build folder.
QString testIcon(const QString &color)
{
    // The colour is part of the name, so "#3070c0" becomes halvex-test-icon-3070c0.png and two
    // colours do not share a file. A file that exists is used as it is, also one from an earlier
    // run: a change to the drawing below shows after the old files are deleted.
    const QString path = QStringLiteral(ZORVAN_BUILD_DIR "/halvex-test-icon-%1.png").arg(QString(color).remove(u'#'));
    if (!QFile::exists(path)) {
        QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(color));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.end();
        icon.save(path);
    }
    return path;
}

// A theme's monochrome icon in one colour, as sharp as the scale allows: the
// picture a widget shows for it.
QIcon colouredThemeIcon(const QString &name, const QColor &colour, qreal scale)
{
    {
        // In a bare environment the first icon an item looks up names the
        // theme that QIcon::fromTheme() reads.
        StyleItem probe;
        probe.setElementType(QStringLiteral("button"));
        // The width asked for below is discarded; it is read because measuring a button with an
        // icon makes the item look that icon up, which has to happen before fromTheme() is called.
        probe.setProperties({{QStringLiteral("icon"), name}});
        (void)probe.implicitWidth();
    }
    // The scale is passed as the device pixel ratio, so a 16 × 16 icon at 1.5 may come with 24 ×
    // 24 device pixels. If the theme has no such icon the result is a null QIcon, by which
    // fidelity() knows to skip the case.
    QPixmap pm = QIcon::fromTheme(name + QLatin1String("-symbolic")).pixmap(QSize(16, 16), scale);
    if (pm.isNull())
        return {};
    QPainter p(&pm);
    // SourceIn keeps the alpha of the pixmap and replaces its colour: a half covered edge pixel
    // becomes the new colour at half opacity. The rectangle is given in device-independent units
    // because a painter on a pixmap with a ratio works in those; it covers the whole icon at any
    // scale.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(0, 0), pm.deviceIndependentSize()), colour);
    p.end();
    return QIcon(pm);
}

// A control that mirrors, telling who follows its direction.
class MirroringControl : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
public:
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool m)
    {
        // The signal goes out for a real change alone, so a repaint seen after setMirrored() comes
        // from a direction that did change.
        if (m_mirrored != m) {
            m_mirrored = m;
            Q_EMIT mirroredChanged();
        }
    }
    // QObject::receivers() is protected, hence a subclass to ask it. It takes the signal in the
    // SIGNAL() text form and counts the connections made to it, one for each connect, so a second
    // connection of the same item would show as 2.
    int mirrorReceivers() const { return receivers(SIGNAL(mirroredChanged())); }
Q_SIGNALS:
    void mirroredChanged();

private:
    bool m_mirrored = false;
};

// A window that tells how many follow its activity.
class CountingWindow : public QQuickWindow
{
public:
    // The count may include connections that have nothing to do with a StyleItem, so the test
    // reads it before it makes an item and compares against that base.
    int activeReceivers() const { return receivers(SIGNAL(activeChanged())); }
};

} // namespace

// Most tests put a StyleItem into a real window, grab what the window shows and compare it with a
// Qt widget drawn by the same style, or with sizes that the widget or the style reports. The
// window and the widgets' host are made anew for each test by init() and dropped by cleanup(), so
// items and widgets parented to them need no deletion of their own.
class tst_StyleItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void fidelity_data();
    void fidelity();
    void ninePatchMatchesFullPaint_data();
    void ninePatchMatchesFullPaint();

    void implicitSizes_data();
    void implicitSizes();
    void implicitSizeBeforeCompletion();
    void metricsAndHints();
    void scrollBarRectsAndHitTest();
    void spinBoxSubControls();
    void styleChangeUpdatesEverything();
    void fontChangeUpdatesSizes();
    void controlFont();
    void controlMembersOfRecreatedTypes_data();
    void controlMembersOfRecreatedTypes();
    void paintsInItsOwnFont_data();
    void paintsInItsOwnFont();
    void fontAttributesKeepCachesApart();
    void paletteChangeRepaints();
    void sharedPicturesFollowInputs();
    void mirroringRepaints();
    void identicalButtonsShareOnePicture_data();
    void identicalButtonsShareOnePicture();
    void progressBarsShareStillPictures();
    void inheritedPalettes_data();
    void inheritedPalettes();

    void neverShownItemAnswers();
    void neutralAnswers();
    void zeroAndNegativeSizes();
    void hugeAndInfiniteSizes_data();
    void hugeAndInfiniteSizes();
    void controlDestroyed();
    void followsWindowAndDirectionOncePainted();
    void repaintsOnlyWhenChanged();
    void paintsOnceAtTheFirstFrameSize();
    void busyProgressAnimatesOnlyWhileVisible();
    void delayButtonProgress();
    void mnemonicShownOnlyWhileActive();
    void themeIcons();
    void branchIndicators();
    void branchIndicatorsFollowTheirAncestors();
    void qmlUse();

private:
    // The helpers depend on an order: style first, then scale, then the items. setScale() may
    // replace the window, and items made before that are deleted with the old one.
    StyleItem *makeItem(const QString &type, const QSize &size);
    QImage grab(StyleItem *item);
    QImage renderWidget(QWidget *w, qreal scale = 1.0);
    void activateHost();
    void setStyle(const QString &name);
    void setScale(qreal scale);

    // Owned here and replaced by setScale(). Its content item is the parent of what makeItem()
    // returns, so a pointer from makeItem() is valid as long as this window is.
    QQuickWindow *m_window = nullptr;
    // Parent of the widgets that the fidelity cases build, with the models of their views.
    // Deleting it in cleanup() deletes them all.
    QWidget *m_host = nullptr;
    // The window's colour and also the fill under a rendered widget. Where an element leaves
    // pixels unpainted or half transparent, both pictures show the same colour through.
    QColor m_background;
};

void tst_StyleItem::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // A flash time of 0 stops the text cursor from blinking, so pictures do not depend on the
    // moment at which they are taken.
    QApplication::setCursorFlashTime(0);
    // The documents that import the controls get the module's.
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
}

void tst_StyleItem::init()
{
    // Several tests leave the Windows style or a scale behind them; each test starts again from
    // Fusion, and cleanup() has reset the scale.
    setStyle(QStringLiteral("Fusion"));
    m_background = QColor(QStringLiteral("#c0c4c8"));
    m_window = new QQuickWindow;
    m_window->setColor(m_background);
    m_window->resize(400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_host = new QWidget;
    m_host->setAttribute(Qt::WA_KeyboardFocusChange);
    m_host->resize(400, 300);
    m_host->move(300, 300);
    // Keeps the real pointer at the corner of the screen, away from the host placed at (300, 300).
    // Hover states are to come from the events and inputs of a test, not from where the pointer
    // happens to rest.
    QCursor::setPos(0, 0);
}

void tst_StyleItem::cleanup()
{
    // Both top-level windows go before the factor is reset, so neither lives through a change of
    // scale. The pointers are cleared so that a later delete of them does nothing.
    delete m_window;
    m_window = nullptr;
    delete m_host;
    m_host = nullptr;
    QHighDpiScaling::setGlobalFactor(1);
}

// Gives the test window the device pixel ratio `scale`, as a screen of that
// scale would (a new window, shown on a screen scaled by that factor).
void tst_StyleItem::setScale(qreal scale)
{
    // At the ratio wanted already the window is kept, and with it the items in it. Otherwise the
    // old window is deleted before the factor changes and the new one is created under the new
    // factor, so it has its ratio from the start.
    if (qFuzzyCompare(m_window->effectiveDevicePixelRatio(), scale))
        return;
    delete m_window;
    QHighDpiScaling::setGlobalFactor(scale);
    m_window = new QQuickWindow;
    m_window->setColor(m_background);
    m_window->resize(400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_StyleItem::setStyle(const QString &name)
{
    // The style reports its name in lower case while callers write "Fusion", hence the comparison
    // without case. Leaving an active style alone avoids a new style object and the change notices
    // that go with it. When the style does change, QApplication deletes the old one, so a QStyle
    // pointer read before this call must not be used after it.
    if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(name);
}

// The content item becomes both the visual and the owning parent. The item lies at (0, 0) until a
// test moves it, so a test with two items places the second at y = 40 to keep them from covering
// each other.
StyleItem *tst_StyleItem::makeItem(const QString &type, const QSize &size)
{
    auto *item = new StyleItem(m_window->contentItem());
    item->setElementType(type);
    item->setSize(size);
    return item;
}

QImage tst_StyleItem::grab(StyleItem *item)
{
    // An inactive window can be drawn with other colours, so the window is made active first, as
    // the host is for the widgets. If that fails the result is a null image, which the callers
    // test for.
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window))
        return {};
    // Asks for a repaint even where no input has changed; repaintsOnlyWhenChanged() lists this
    // call among the changes that paint. Tests that want to see whether a repaint comes by itself
    // grab the window directly instead.
    item->updateItem();
    QImage img = m_window->grabWindow();
    // The software scene graph's grab holds the device pixels without their ratio.
    const qreal dpr = qreal(img.width()) / m_window->width();
    // The ratio is worked out from the sizes: an image 600 px wide of a window 400 wide gives 1.5.
    // With the ratio set, the result compares equal in scale to what renderToImage() and the
    // widget pictures hold.
    img.setDevicePixelRatio(dpr);
    // An item without an area has no picture of its own to cut out. The whole window is returned,
    // so a test can still tell that a frame was made.
    if (item->width() <= 0 || item->height() <= 0)
        return img;
    // The rectangle is in device pixels. An item at (8, 8) of 120 × 32 gives, at 1.5, the part at
    // (12, 12) of 180 × 48.
    return img.copy(QRect(item->position().toPoint() * dpr, item->size().toSize() * dpr));
}

void tst_StyleItem::activateHost()
{
    // A widget's focus and active colours depend on its window being active, so this comes before
    // a case builds and focuses its widget.
    m_host->show();
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
}

QImage tst_StyleItem::renderWidget(QWidget *w, qreal scale)
{
    // The widget is drawn at the scale itself, not enlarged afterwards: the image has the scaled
    // number of pixels and the ratio tells the painter to fill them. A 120 × 32 button at 1.25
    // gives 150 × 40.
    QImage img(w->size() * scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(m_background);
    // DrawChildren without DrawWindowBackground: the widget does not first fill the image with its
    // window colour, so the test's background stays wherever the style paints nothing. The empty
    // region stands for the whole widget.
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// --- pixel fidelity -----------------------------------------------------------------

struct FidelityCase
{
    // The elementType under which the StyleItem paints what the widget paints.
    QString element;
    // Applied to the widget when the case has no area. With an area, the builder sizes the widget
    // itself and the item takes the size of the area, so this may stay empty.
    QSize size;
    // Builds the widget (a child of host) in the wanted state.
    std::function<QWidget *(QWidget *host)> widget;
    // Sets the item's inputs for the same state.
    std::function<void(StyleItem *)> inputs;
    // Part of the widget to compare (empty: all of it), in widget coordinates;
    // and a region the widget fills with content of its own.
    std::function<QRect(QWidget *)> area;
    // Given the widget as it is after layout and returned in its own coordinates; fidelity()
    // shifts the region to the corner of the area. An unset function means that all pixels are
    // compared.
    std::function<QRegion(QWidget *)> exclude;
    // Left at its strict default by the cases except the dial's.
    Tolerance tolerance;
    // The window's device pixel ratio, at which the widget is drawn too.
    qreal scale = 1.0;
};

Q_DECLARE_METATYPE(FidelityCase)

static void hoverWidget(QWidget *w)
{
    // Hover without a pointer: the attribute makes style options built with initFrom() report the
    // mouse over the widget, and the two events serve widgets that work out the hovered part from
    // a position. The enter event names (-1, -1) as the old position, which is outside, so it
    // counts as an entry.
    w->setAttribute(Qt::WA_UnderMouse, true);
    const QPointF c = QRectF(w->rect()).center();
    QHoverEvent enter(QEvent::HoverEnter, c, c, QPointF(-1, -1));
    QApplication::sendEvent(w, &enter);
    QHoverEvent move(QEvent::HoverMove, c, c, c);
    QApplication::sendEvent(w, &move);
}

// Hovers a spin box's arrow, as the pointer over it would.
static void hoverAt(QSpinBox *s, QStyle::SubControl sc)
{
    // The arrow's rectangle depends on the size, so the box gets its final 100 × 30 before the
    // style is asked. fidelity() later sets the same size; with another one in the case table the
    // hovered point could miss the arrow.
    s->resize(100, 30);
    QStyleOptionSpinBox o;
    static_cast<SpinBox *>(s)->initStyleOption(&o);
    const QPointF p = QRectF(s->style()->subControlRect(QStyle::CC_SpinBox, &o, sc, s)).center();
    s->setAttribute(Qt::WA_UnderMouse, true);
    // The spin box works out from the event's position which arrow is hovered, so the events carry
    // the centre of that arrow and not the centre of the widget as in hoverWidget().
    QHoverEvent enter(QEvent::HoverEnter, p, p, QPointF(-1, -1));
    QApplication::sendEvent(s, &enter);
    QHoverEvent move(QEvent::HoverMove, p, p, p);
    QApplication::sendEvent(s, &move);
}

// Describes each case as functions, one that builds a widget and one that sets the item's inputs
// to the same state, and runs none of them here. The widget is thus made inside the test, under
// the style of its row. The list is built once and entered for both styles at the end.
void tst_StyleItem::fidelity_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<FidelityCase>("c");

    QList<std::pair<QString, FidelityCase>> cases;
    auto add = [&](const QString &name, const FidelityCase &c) { cases.append({name, c}); };

    // Push button.
    struct ButtonState { const char *name; std::function<void(QPushButton *)> w; std::function<void(StyleItem *)> i; };
    // The two functions of an entry have to mean the same state. A state the item receives by a
    // differently named input shows here: a default button is activeControl "default", a checked
    // one is setOn(true), and a button with a menu is a key of the properties map.
    const QList<ButtonState> buttonStates = {
        {"normal", [](QPushButton *) {}, [](StyleItem *) {}},
        {"hovered", [](QPushButton *b) { hoverWidget(b); }, [](StyleItem *i) { i->setHover(true); }},
        {"pressed", [](QPushButton *b) { b->setDown(true); }, [](StyleItem *i) { i->setSunken(true); }},
        {"focused", [](QPushButton *b) { b->setFocus(Qt::TabFocusReason); }, [](StyleItem *i) { i->setHasFocus(true); }},
        {"checked", [](QPushButton *b) { b->setCheckable(true); b->setChecked(true); }, [](StyleItem *i) { i->setOn(true); }},
        {"disabled", [](QPushButton *b) { b->setEnabled(false); }, [](StyleItem *i) { i->setEnabled(false); }},
        {"default", [](QPushButton *b) { b->setDefault(true); }, [](StyleItem *i) { i->setActiveControl(QStringLiteral("default")); }},
        {"flat-hovered", [](QPushButton *b) { b->setFlat(true); hoverWidget(b); }, [](StyleItem *i) { i->setFlat(true); i->setHover(true); }},
        {"menu", [](QPushButton *b) { b->setMenu(new QMenu(b)); }, [](StyleItem *i) { i->setProperties({{QStringLiteral("menu"), true}}); }},
    };
    for (const ButtonState &s : buttonStates) {
        FidelityCase c;
        c.element = QStringLiteral("button");
        c.size = QSize(120, 32);
        // Copied out of the state before it is captured: the lists of states are local to this
        // function, while the functions in the test data run long after it has returned.
        auto ws = s.w;
        c.widget = [ws](QWidget *host) { auto *b = new QPushButton(QStringLiteral("Open"), host); ws(b); return b; };
        auto is = s.i;
        c.inputs = [is](StyleItem *i) { i->setText(QStringLiteral("Open")); is(i); };
        add(QStringLiteral("button-") + QLatin1String(s.name), c);
    }

    // Tool button, raised and flat.
    struct ToolState { const char *name; bool flat; std::function<void(QToolButton *)> w; std::function<void(StyleItem *)> i; };
    // A flat tool button is an auto-raise one on the widget's side. The flag is kept beside the
    // two functions because both sides need it before the state itself is applied.
    const QList<ToolState> toolStates = {
        {"normal", false, [](QToolButton *) {}, [](StyleItem *) {}},
        {"pressed", false, [](QToolButton *b) { b->setDown(true); }, [](StyleItem *i) { i->setSunken(true); }},
        {"checked", false, [](QToolButton *b) { b->setCheckable(true); b->setChecked(true); }, [](StyleItem *i) { i->setOn(true); }},
        {"disabled", false, [](QToolButton *b) { b->setEnabled(false); }, [](StyleItem *i) { i->setEnabled(false); }},
        {"flat", true, [](QToolButton *) {}, [](StyleItem *) {}},
        {"flat-hovered", true, [](QToolButton *b) { hoverWidget(b); }, [](StyleItem *i) { i->setHover(true); }},
        {"flat-pressed", true, [](QToolButton *b) { b->setDown(true); }, [](StyleItem *i) { i->setSunken(true); }},
    };
    for (const ToolState &s : toolStates) {
        FidelityCase c;
        c.element = QStringLiteral("toolbutton");
        c.size = QSize(80, 30);
        auto ws = s.w;
        const bool flat = s.flat;
        c.widget = [ws, flat](QWidget *host) {
            auto *b = new QToolButton(host);
            b->setText(QStringLiteral("Tool"));
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setAutoRaise(flat);
            ws(b);
            return b;
        };
        auto is = s.i;
        c.inputs = [is, flat](StyleItem *i) {
            i->setText(QStringLiteral("Tool"));
            i->setFlat(flat);
            // The item is told to show text alone, as the widget is, so both measure and draw the
            // same contents.
            i->setProperties({{QStringLiteral("toolButtonStyle"), int(Qt::ToolButtonTextOnly)}});
            is(i);
        };
        add(QStringLiteral("toolbutton-") + QLatin1String(s.name), c);
    }
    {
        // A delay button with no progress yet is a raised tool button.
        FidelityCase c;
        // With the value at the minimum there is nothing to fill, so the picture has to be that of
        // the tool button without a trace of progress. delayButtonProgress() covers the filled
        // states.
        c.element = QStringLiteral("delaybutton");
        c.size = QSize(80, 30);
        c.widget = [](QWidget *host) {
            auto *b = new QToolButton(host);
            b->setText(QStringLiteral("Hold"));
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            return b;
        };
        c.inputs = [](StyleItem *i) {
            i->setText(QStringLiteral("Hold"));
            i->setMinimum(0);
            i->setMaximum(1000);
            i->setValue(0);
            i->setProperties({{QStringLiteral("toolButtonStyle"), int(Qt::ToolButtonTextOnly)}});
        };
        add(QStringLiteral("delaybutton-idle"), c);
    }

    // Buttons with an icon from a file beside their text.
    {
        const QString iconPath = testIcon(QStringLiteral("#3070c0"));
        const QUrl iconUrl = QUrl::fromLocalFile(iconPath);
        FidelityCase tool;
        tool.element = QStringLiteral("toolbutton");
        tool.size = QSize(100, 30);
        tool.widget = [iconPath](QWidget *host) {
            auto *b = new QToolButton(host);
            b->setText(QStringLiteral("Open"));
            b->setIcon(QIcon(iconPath));
            b->setIconSize(QSize(16, 16));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            return b;
        };
        tool.inputs = [iconUrl](StyleItem *i) {
            i->setText(QStringLiteral("Open"));
            // The icon is given as a QUrl here and as the text of the URL for the push button
            // below, so the two cases together check both forms that a document may pass.
            i->setProperties({{QStringLiteral("icon"), iconUrl}, {QStringLiteral("iconWidth"), 16}, {QStringLiteral("iconHeight"), 16},
                              {QStringLiteral("toolButtonStyle"), int(Qt::ToolButtonTextBesideIcon)}});
        };
        add(QStringLiteral("toolbutton-icon"), tool);
        FidelityCase button;
        button.element = QStringLiteral("button");
        button.size = QSize(120, 32);
        button.widget = [iconPath](QWidget *host) {
            auto *b = new QPushButton(QIcon(iconPath), QStringLiteral("Open"), host);
            b->setIconSize(QSize(16, 16));
            return b;
        };
        button.inputs = [iconUrl](StyleItem *i) {
            i->setText(QStringLiteral("Open"));
            i->setProperties({{QStringLiteral("icon"), iconUrl.toString()}, {QStringLiteral("iconWidth"), 16}, {QStringLiteral("iconHeight"), 16}});
        };
        add(QStringLiteral("button-icon"), button);
        // Right to left: the item follows its control's mirroring.
        FidelityCase rtl = button;
        // The builder of the left-to-right case is copied into the capture and then extended, so
        // the two cases differ in direction and in nothing else.
        rtl.widget = [w = button.widget](QWidget *host) {
            QWidget *b = w(host);
            b->setLayoutDirection(Qt::RightToLeft);
            return b;
        };
        rtl.inputs = [in = button.inputs](StyleItem *i) {
            in(i);
            auto *control = new QQuickItem(i);
            // QQuickItem has no property of this name, so this makes a dynamic one. Such a
            // property has no change signal, so it is set before the control is handed over. The
            // item is the control's parent and deletes it.
            control->setProperty("mirrored", true);
            i->setControl(control);
        };
        add(QStringLiteral("button-icon-rtl"), rtl);
    }

    // Faces with a theme's monochrome icon in the text colour, at scales above
    // 1: drawn at the device pixel ratio, as sharp as the widget's.
    for (qreal scale : {1.25, 1.5, 2.0}) {
        const QColor colour(QStringLiteral("#2060c0"));
        // Shared by the button and the tool button of a scale. The colour is the one that
        // colouredThemeIcon() fills in on the widget's side; the two have to stay equal for the
        // pictures to match.
        const auto iconInputs = [colour](const QString &name) {
            return QVariantMap{{QStringLiteral("icon"), name}, {QStringLiteral("iconColor"), colour},
                               {QStringLiteral("iconWidth"), 16}, {QStringLiteral("iconHeight"), 16}};
        };
        FidelityCase button;
        button.element = QStringLiteral("button");
        button.size = QSize(120, 32);
        // Tells fidelity() to replace the window by one of this ratio and to draw the widget at
        // it. It also marks the case as one whose widget is a button with a theme icon, to be
        // skipped if the icon is not installed.
        button.scale = scale;
        button.widget = [colour, scale](QWidget *host) {
            auto *b = new QPushButton(colouredThemeIcon(QStringLiteral("help-about"), colour, scale),
                                      QStringLiteral("About"), host);
            b->setIconSize(QSize(16, 16));
            return b;
        };
        button.inputs = [iconInputs](StyleItem *i) {
            i->setText(QStringLiteral("About"));
            i->setProperties(iconInputs(QStringLiteral("help-about")));
        };
        add(QStringLiteral("button-theme-icon@%1").arg(scale), button);
        FidelityCase tool;
        tool.element = QStringLiteral("toolbutton");
        tool.size = QSize(100, 30);
        tool.scale = scale;
        tool.widget = [colour, scale](QWidget *host) {
            auto *b = new QToolButton(host);
            b->setText(QStringLiteral("Delete"));
            b->setIcon(colouredThemeIcon(QStringLiteral("edit-delete"), colour, scale));
            b->setIconSize(QSize(16, 16));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            return b;
        };
        tool.inputs = [iconInputs](StyleItem *i) {
            i->setText(QStringLiteral("Delete"));
            QVariantMap inputs = iconInputs(QStringLiteral("edit-delete"));
            inputs.insert(QStringLiteral("toolButtonStyle"), int(Qt::ToolButtonTextBesideIcon));
            i->setProperties(inputs);
        };
        add(QStringLiteral("toolbutton-theme-icon@%1").arg(scale), tool);
    }

    // Check and radio indicators, compared where the widget puts its indicator.
    for (bool radio : {false, true}) {
        // The functions take QAbstractButton, the common base of QCheckBox and QRadioButton, so
        // that one table of states serves both kinds.
        struct IndState { const char *name; std::function<void(QAbstractButton *)> w; std::function<void(StyleItem *)> i; };
        const QList<IndState> states = {
            {"off", [](QAbstractButton *) {}, [](StyleItem *) {}},
            {"on", [](QAbstractButton *b) { b->setChecked(true); }, [](StyleItem *i) { i->setOn(true); }},
            {"hovered", [](QAbstractButton *b) { hoverWidget(b); }, [](StyleItem *i) { i->setHover(true); }},
            {"pressed", [](QAbstractButton *b) { b->setDown(true); }, [](StyleItem *i) { i->setSunken(true); }},
            {"focused", [](QAbstractButton *b) { b->setFocus(Qt::TabFocusReason); }, [](StyleItem *i) { i->setHasFocus(true); }},
            {"disabled-on", [](QAbstractButton *b) { b->setChecked(true); b->setEnabled(false); }, [](StyleItem *i) { i->setOn(true); i->setEnabled(false); }},
        };
        for (const IndState &s : states) {
            FidelityCase c;
            c.element = radio ? QStringLiteral("radiobutton") : QStringLiteral("checkbox");
            // The item shows the indicator without a label, so its size comes from the area below.
            // The widget sizes itself to 100 × 24 in its builder, since fidelity() does not resize
            // a widget that has an area.
            c.size = QSize();
            auto ws = s.w;
            c.widget = [ws, radio](QWidget *host) {
                QAbstractButton *b = radio ? static_cast<QAbstractButton *>(new QRadioButton(QStringLiteral("Choice"), host))
                                           : static_cast<QAbstractButton *>(new QCheckBox(QStringLiteral("Choice"), host));
                b->resize(100, 24);
                ws(b);
                return b;
            };
            c.inputs = s.i;
            // The style places the indicator within the widget, and the label lies outside this
            // rectangle. Asking the style rather than naming a position lets the same case work
            // for Fusion and Windows.
            c.area = [radio](QWidget *w) {
                QStyleOptionButton o;
                o.initFrom(w);
                return w->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, w);
            };
            add(c.element + QLatin1Char('-') + QLatin1String(s.name), c);
        }
    }

    // Line edit frame (the widget's cursor and text lie inside its contents).
    struct EditState { const char *name; std::function<void(QLineEdit *)> w; std::function<void(StyleItem *)> i; };
    // The states are those that alter the frame. Text and cursor are the widget's own business and
    // are cut out below.
    const QList<EditState> editStates = {
        {"normal", [](QLineEdit *) {}, [](StyleItem *) {}},
        {"hovered", [](QLineEdit *e) { hoverWidget(e); }, [](StyleItem *i) { i->setHover(true); }},
        {"focused", [](QLineEdit *e) { e->setFocus(Qt::TabFocusReason); }, [](StyleItem *i) { i->setHasFocus(true); }},
        {"disabled", [](QLineEdit *e) { e->setEnabled(false); }, [](StyleItem *i) { i->setEnabled(false); }},
    };
    for (const EditState &s : editStates) {
        FidelityCase c;
        c.element = QStringLiteral("edit");
        c.size = QSize(200, 30);
        auto ws = s.w;
        c.widget = [ws](QWidget *host) { auto *e = new QLineEdit(host); ws(e); return e; };
        auto is = s.i;
        // A line edit has a sunken frame in every state, so the input is set ahead of the state's
        // own.
        c.inputs = [is](StyleItem *i) { i->setSunken(true); is(i); };
        // Leaves out the inside of the contents but for a band of 2 px along its edge: that band
        // is still compared, so a frame painted too thick is noticed. initFrom() does not fill in
        // the line width, and without it the contents rectangle would be worked out for another
        // frame.
        c.exclude = [](QWidget *w) {
            QStyleOptionFrame o;
            o.initFrom(w);
            o.lineWidth = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, w);
            const QRect cr = w->style()->subElementRect(QStyle::SE_LineEditContents, &o, w);
            return QRegion(cr.adjusted(2, 2, -2, -2));
        };
        add(QStringLiteral("edit-") + QLatin1String(s.name), c);
    }

    // Spin box: frame and arrows (the widget's own editor is left out).
    struct SpinState { const char *name; int value; std::function<void(QSpinBox *)> w; std::function<void(StyleItem *)> i; };
    // The item takes the state of the arrows as bits in its value. As the rows show, 4 goes with
    // an up arrow that can still step and 8 with a down arrow: at the minimum only 4 is set, at
    // the maximum only 8, between them 4 + 8 = 12. A hovered arrow adds 1 for up or 2 for down, so
    // 12 | 1 = 13 is a box in mid-range with its up arrow hovered.
    const QList<SpinState> spinStates = {
        {"at-minimum", 0, [](QSpinBox *) {}, [](StyleItem *i) { i->setValue(4); }},
        {"middle", 5, [](QSpinBox *) {}, [](StyleItem *i) { i->setValue(12); }},
        {"at-maximum", 10, [](QSpinBox *) {}, [](StyleItem *i) { i->setValue(8); }},
        {"disabled", 5, [](QSpinBox *s) { s->setEnabled(false); }, [](StyleItem *i) { i->setValue(12); i->setEnabled(false); }},
        {"up-hovered", 5, [](QSpinBox *s) { hoverAt(s, QStyle::SC_SpinBoxUp); }, [](StyleItem *i) { i->setValue(12 | 1); i->setHover(true); }},
        {"down-hovered", 5, [](QSpinBox *s) { hoverAt(s, QStyle::SC_SpinBoxDown); }, [](StyleItem *i) { i->setValue(12 | 2); i->setHover(true); }},
    };
    for (const SpinState &s : spinStates) {
        FidelityCase c;
        c.element = QStringLiteral("spinbox");
        c.size = QSize(100, 30);
        auto ws = s.w;
        const int v = s.value;
        c.widget = [ws, v](QWidget *host) { auto *b = new SpinBox(host); b->setRange(0, 10); b->setValue(v); ws(b); return b; };
        c.inputs = s.i;
        // The edit field is shrunk by 1 px on each side before it is left out, so the pixels where
        // the frame meets the field are still compared. The double cast goes back through QSpinBox
        // to the class the builder made.
        c.exclude = [](QWidget *w) {
            QStyleOptionSpinBox o;
            static_cast<SpinBox *>(static_cast<QSpinBox *>(w))->initStyleOption(&o);
            return QRegion(w->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxEditField, w).adjusted(1, 1, -1, -1));
        };
        add(QStringLiteral("spinbox-") + QLatin1String(s.name), c);
    }

    // Combo box with its current text.
    struct ComboState { const char *name; std::function<void(QComboBox *)> w; std::function<void(StyleItem *)> i; };
    // A flat combo box is a widget without a frame, and an editable one is a key of the properties
    // map. The popup is not part of these pictures.
    const QList<ComboState> comboStates = {
        {"normal", [](QComboBox *) {}, [](StyleItem *) {}},
        {"hovered", [](QComboBox *b) { hoverWidget(b); }, [](StyleItem *i) { i->setHover(true); }},
        {"disabled", [](QComboBox *b) { b->setEnabled(false); }, [](StyleItem *i) { i->setEnabled(false); }},
        {"flat", [](QComboBox *b) { b->setFrame(false); }, [](StyleItem *i) { i->setFlat(true); }},
        {"focused", [](QComboBox *b) { b->setFocus(Qt::TabFocusReason); }, [](StyleItem *i) { i->setHasFocus(true); }},
        {"editable", [](QComboBox *b) { b->setEditable(true); }, [](StyleItem *i) { i->setProperties({{QStringLiteral("editable"), true}}); }},
    };
    for (const ComboState &s : comboStates) {
        FidelityCase c;
        c.element = QStringLiteral("combobox");
        c.size = QSize(150, 30);
        auto ws = s.w;
        // An ampersand in an item's text is shown as it is.
        c.widget = [ws](QWidget *host) { auto *b = new ComboBox(host); b->addItem(QStringLiteral("Salt & pepper")); ws(b); return b; };
        auto is = s.i;
        c.inputs = [is](StyleItem *i) { i->setText(QStringLiteral("Salt & pepper")); is(i); };
        // An editable box's own line edit paints inside the edit field.
        c.exclude = [](QWidget *w) {
            auto *box = static_cast<ComboBox *>(static_cast<QComboBox *>(w));
            if (!box->isEditable())
                return QRegion();
            // Reached for an editable box alone. The other states compare the text too, so the
            // item's own drawing of the label is checked there.
            QStyleOptionComboBox o;
            box->initStyleOption(&o);
            return QRegion(w->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, w));
        };
        add(QStringLiteral("combobox-") + QLatin1String(s.name), c);
    }

    // Slider on the 0..100000 scale, both orientations, with and without ticks.
    struct SliderState { const char *name; bool horizontal; bool ticks; std::function<void(QSlider *)> w; std::function<void(StyleItem *)> i; };
    // The handle is at 40000 of 100000, off the middle: a slider drawn in the wrong direction
    // would then differ from the widget, which it would not at 50000.
    const QList<SliderState> sliderStates = {
        {"horizontal", true, false, [](QSlider *) {}, [](StyleItem *) {}},
        {"vertical", false, false, [](QSlider *) {}, [](StyleItem *) {}},
        {"horizontal-ticks", true, true, [](QSlider *) {}, [](StyleItem *) {}},
        {"vertical-ticks", false, true, [](QSlider *) {}, [](StyleItem *) {}},
        {"focused", true, false, [](QSlider *s) { s->setFocus(Qt::TabFocusReason); }, [](StyleItem *i) { i->setHasFocus(true); }},
        {"disabled", true, false, [](QSlider *s) { s->setEnabled(false); }, [](StyleItem *i) { i->setEnabled(false); }},
    };
    for (const SliderState &s : sliderStates) {
        FidelityCase c;
        c.element = QStringLiteral("slider");
        c.size = s.horizontal ? QSize(200, 30) : QSize(30, 200);
        auto ws = s.w;
        const bool h = s.horizontal, t = s.ticks;
        c.widget = [ws, h, t](QWidget *host) {
            auto *sl = new QSlider(h ? Qt::Horizontal : Qt::Vertical, host);
            sl->setRange(0, 100000);
            sl->setSingleStep(10000);
            sl->setValue(40000);
            // The tick interval of 20000 gives ticks at 0, 20000 and so on up to 100000. The item
            // needs two inputs for it, activeControl "ticks" to show them and tickMarkStepSize for
            // the distance; the step of 10000 is the single step and not the tick distance.
            if (t) {
                sl->setTickPosition(QSlider::TicksBelow);
                sl->setTickInterval(20000);
            }
            ws(sl);
            return sl;
        };
        auto is = s.i;
        c.inputs = [is, h, t](StyleItem *i) {
            i->setHorizontal(h);
            i->setMinimum(0);
            i->setMaximum(100000);
            i->setStep(10000);
            i->setValue(40000);
            if (t) {
                i->setActiveControl(QStringLiteral("ticks"));
                i->setProperties({{QStringLiteral("tickMarkStepSize"), 20000.0}});
            }
            is(i);
        };
        add(QStringLiteral("slider-") + QLatin1String(s.name), c);
    }

    // Scroll bar: a document of 800 px shown 200 px at a time.
    struct ScrollState { const char *name; bool horizontal; std::function<void(QScrollBar *)> w; std::function<void(StyleItem *)> i; };
    // The range ends at 600 because 800 px of document less the 200 px in view can be scrolled.
    // The item is given no page step: the widget's is 200, the same as the length of the bar, and
    // the numbers belong together here.
    const QList<ScrollState> scrollStates = {
        {"horizontal", true, [](QScrollBar *) {}, [](StyleItem *) {}},
        {"vertical", false, [](QScrollBar *) {}, [](StyleItem *) {}},
        {"hovered", false, [](QScrollBar *b) { b->setAttribute(Qt::WA_UnderMouse); }, [](StyleItem *i) { i->setHover(true); }},
        {"disabled", false, [](QScrollBar *b) { b->setEnabled(false); }, [](StyleItem *i) { i->setEnabled(false); }},
    };
    for (const ScrollState &s : scrollStates) {
        FidelityCase c;
        c.element = QStringLiteral("scrollbar");
        const bool h = s.horizontal;
        auto ws = s.w;
        c.widget = [ws, h](QWidget *host) {
            auto *b = new QScrollBar(h ? Qt::Horizontal : Qt::Vertical, host);
            // The thickness is the style's own, read while the case runs, so the bar is as thick
            // as the style of the row wants and the item, which takes the widget's size, follows.
            const int extent = b->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, b);
            b->resize(h ? QSize(200, extent) : QSize(extent, 200));
            b->setRange(0, 600);
            b->setPageStep(200);
            b->setValue(400);
            ws(b);
            return b;
        };
        auto is = s.i;
        c.inputs = [is, h](StyleItem *i) {
            i->setHorizontal(h);
            i->setMinimum(0);
            i->setMaximum(600);
            i->setValue(400);
            // No part of the bar is hovered or pressed. In the "hovered" row the bar as a whole
            // has the mouse over it, by attribute on one side and by setHover() on the other,
            // without a part singled out.
            i->setActiveControl(QStringLiteral("none"));
            is(i);
        };
        add(QStringLiteral("scrollbar-") + QLatin1String(s.name), c);
    }

    // Progress bar at 40 %, enabled and disabled.
    for (bool enabled : {true, false}) {
        FidelityCase c;
        c.element = QStringLiteral("progressbar");
        c.size = QSize(200, 24);
        c.widget = [enabled](QWidget *host) {
            auto *b = new QProgressBar(host);
            b->setRange(0, 100000);
            b->setValue(40000);
            // The item draws no percentage, so the widget must not either; its text would
            // otherwise take room and be painted over the bar.
            b->setTextVisible(false);
            b->setEnabled(enabled);
            return b;
        };
        c.inputs = [enabled](StyleItem *i) {
            i->setMinimum(0);
            i->setMaximum(100000);
            i->setValue(40000);
            i->setEnabled(enabled);
        };
        add(enabled ? QStringLiteral("progressbar-40") : QStringLiteral("progressbar-disabled"), c);
    }

    // Dial.
    for (bool focused : {false, true}) {
        // The range 0 to 10000 with a value of 3000 puts the handle off any axis of symmetry, so a
        // dial turning the wrong way shows in the comparison.
        FidelityCase c;
        c.element = QStringLiteral("dial");
        c.size = QSize(100, 100);
        c.widget = [focused](QWidget *host) {
            auto *d = new QDial(host);
            d->setRange(0, 10000);
            d->setSingleStep(100);
            d->setValue(3000);
            if (focused)
                d->setFocus(Qt::TabFocusReason);
            return d;
        };
        c.inputs = [focused](StyleItem *i) {
            i->setMinimum(0);
            i->setMaximum(10000);
            i->setStep(100);
            i->setValue(3000);
            i->setHasFocus(focused);
            i->setHorizontal(false);
        };
        c.tolerance = Tolerance{8, 0.003}; // antialiased circle edges
        add(focused ? QStringLiteral("dial-focused") : QStringLiteral("dial"), c);
    }

    // Frame of a scroll area.
    for (bool enabled : {true, false}) {
        FidelityCase c;
        c.element = QStringLiteral("frame");
        c.size = QSize(150, 100);
        c.widget = [enabled](QWidget *host) {
            auto *f = new QFrame(host);
            // Styled panel with a sunken shadow is the frame a scroll area has; sunken is an input
            // of the item, the styled shape is what its "frame" element stands for in
            // metricsAndHints() too.
            f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            f->setEnabled(enabled);
            return f;
        };
        c.inputs = [enabled](StyleItem *i) { i->setSunken(true); i->setEnabled(enabled); };
        add(enabled ? QStringLiteral("frame") : QStringLiteral("frame-disabled"), c);
    }

    // Splitter handles.
    for (bool horizontal : {true, false}) {
        FidelityCase c;
        c.element = QStringLiteral("splitter");
        c.size = horizontal ? QSize(6, 100) : QSize(100, 6);
        c.widget = [horizontal](QWidget *host) {
            // A horizontal splitter lays its panes side by side, so its handle is a tall narrow
            // strip; the item's horizontal input follows the splitter's orientation, not the shape
            // of the strip.
            auto *s = new QSplitter(horizontal ? Qt::Horizontal : Qt::Vertical, host);
            s->addWidget(new QWidget);
            s->addWidget(new QWidget);
            s->resize(100, 100);
            return static_cast<QWidget *>(s);
        };
        // Handle 0 lies before the first pane and is hidden; handle 1 is the one between the two
        // panes. Its geometry gives the item its size, so the size above does not enter the
        // comparison.
        c.area = [](QWidget *w) { return static_cast<QSplitter *>(w)->handle(1)->geometry(); };
        c.inputs = [horizontal](StyleItem *i) { i->setHorizontal(horizontal); };
        add(horizontal ? QStringLiteral("splitter-horizontal") : QStringLiteral("splitter-vertical"), c);
    }

    // A tab of a tab bar, selected and not, above and below the pages.
    for (const auto &[selected, south] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
        FidelityCase c;
        c.element = QStringLiteral("tab");
        // The builder makes the second tab current for the unselected case, so the first tab is
        // drawn as the neighbour of the selected one. The item hears of that neighbour as
        // selectedpos "next".
        c.widget = [selected, south](QWidget *host) {
            auto *tabs = new QTabWidget(host);
            tabs->addTab(new QWidget, QStringLiteral("First"));
            tabs->addTab(new QWidget, QStringLiteral("Second"));
            tabs->setCurrentIndex(selected ? 0 : 1);
            if (south)
                tabs->setTabPosition(QTabWidget::South);
            tabs->resize(300, 200);
            return tabs;
        };
        // tabRect() is relative to the bar and the picture is that of the whole tab widget, so the
        // rectangle is moved by the bar's position in it.
        c.area = [](QWidget *w) {
            QTabBar *bar = static_cast<QTabWidget *>(w)->tabBar();
            return bar->tabRect(0).translated(bar->pos());
        };
        // The tab widget's own frame runs under the tabs' bottom edge.
        c.exclude = [south](QWidget *w) {
            QTabBar *bar = static_cast<QTabWidget *>(w)->tabBar();
            const QRect r = bar->tabRect(0).translated(bar->pos());
            // At least one row is left out even if the style reports no overlap. For a tab above
            // the pages these are its last rows: with r from 0 to 29 and an overlap of 2, bottom()
            // + 1 - 2 = 28, so rows 28 and 29 go. Below the pages the tab touches them with its
            // top edge, so the first rows go instead.
            const int overlap = qMax(1, w->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, w));
            return south ? QRegion(r.left(), r.top(), r.width(), overlap)
                         : QRegion(r.left(), r.bottom() + 1 - overlap, r.width(), overlap);
        };
        c.inputs = [selected, south](StyleItem *i) {
            i->setText(QStringLiteral("First"));
            i->setSelected(selected);
            i->setProperties({{QStringLiteral("orientation"), south ? QStringLiteral("Bottom") : QStringLiteral("Top")},
                              {QStringLiteral("hasFrame"), true},
                              {QStringLiteral("tabpos"), QStringLiteral("beginning")},
                              {QStringLiteral("selectedpos"), selected ? QString() : QStringLiteral("next")}});
        };
        add(QStringLiteral("tab-") + (selected ? QLatin1String("selected") : QLatin1String("unselected"))
                + (south ? QLatin1String("-south") : QLatin1String("")), c);
    }

    // A header section.
    for (bool sorted : {false, true}) {
        FidelityCase c;
        c.element = QStringLiteral("header");
        c.widget = [sorted](QWidget *host) {
            // The host owns the model. A model local to the builder would be gone by the time the
            // header is painted.
            auto *model = new QStandardItemModel(1, 1, host);
            model->setHorizontalHeaderLabels({QStringLiteral("Name & size")});
            auto *h = new QHeaderView(Qt::Horizontal, host);
            h->setModel(model);
            h->resizeSection(0, 140);
            // Ascending order on the widget's side corresponds to activeControl "down" of the
            // item; an empty string leaves the arrow out.
            if (sorted) {
                h->setSortIndicatorShown(true);
                h->setSortIndicator(0, Qt::AscendingOrder);
            }
            h->resize(140, h->sizeHint().height());
            return h;
        };
        // The single section is the whole of the header's 140 px, so the picture holds no empty
        // space behind the last section, which the item does not draw.
        c.area = [](QWidget *w) { auto *h = static_cast<QHeaderView *>(w); return QRect(0, 0, h->sectionSize(0), h->height()); };
        c.inputs = [sorted](StyleItem *i) {
            i->setText(QStringLiteral("Name & size"));
            i->setActiveControl(sorted ? QStringLiteral("down") : QString());
            i->setProperties({{QStringLiteral("headerpos"), QStringLiteral("only")},
                              {QStringLiteral("textalignment"), 132},
                              {QStringLiteral("orientation"), 1}});
        };
        add(sorted ? QStringLiteral("header-sorted") : QStringLiteral("header"), c);
    }

    // A vertical header section.
    {
        // Differs from the horizontal section in the orientation input, 2 instead of 1, and takes
        // both measures from the widget, since the width of a vertical header depends on its
        // labels.
        FidelityCase c;
        c.element = QStringLiteral("header");
        c.widget = [](QWidget *host) {
            auto *model = new QStandardItemModel(1, 1, host);
            model->setVerticalHeaderLabels({QStringLiteral("1")});
            auto *h = new QHeaderView(Qt::Vertical, host);
            h->setModel(model);
            h->setDefaultAlignment(Qt::AlignCenter);
            h->resize(h->sizeHint().width(), h->sectionSize(0));
            return h;
        };
        c.area = [](QWidget *w) { auto *h = static_cast<QHeaderView *>(w); return QRect(0, 0, h->width(), h->sectionSize(0)); };
        c.inputs = [](StyleItem *i) {
            i->setText(QStringLiteral("1"));
            i->setProperties({{QStringLiteral("headerpos"), QStringLiteral("only")},
                              {QStringLiteral("textalignment"), 132},
                              {QStringLiteral("orientation"), 2}});
        };
        add(QStringLiteral("header-vertical"), c);
    }

    // The branch indicator of a tree row with children, closed and open.
    for (bool open : {false, true}) {
        FidelityCase c;
        c.element = QStringLiteral("itembranchindicator");
        // The second top-level row matters: it gives row "a" a later sibling, which the item is
        // told by hasSibling. The child gives it the arrow, told by hasChildren.
        auto tree = [open](QWidget *host) {
            auto *model = new QStandardItemModel(host);
            auto *a = new QStandardItem(QStringLiteral("a"));
            a->appendRow(new QStandardItem(QStringLiteral("a1")));
            model->appendRow(a);
            model->appendRow(new QStandardItem(QStringLiteral("b")));
            auto *view = new QTreeView(host);
            view->setHeaderHidden(true);
            view->setModel(model);
            view->setExpanded(model->index(0, 0), open);
            view->setFrameShape(QFrame::NoFrame);
            // The viewport fills itself with Base. Set to the colour of the test window, that fill
            // looks like the background the item is painted over, and the pictures differ in
            // nothing but the indicator.
            QPalette pal = view->palette();
            pal.setColor(QPalette::Base, QColor(QStringLiteral("#c0c4c8")));
            view->setPalette(pal);
            view->resize(200, 100);
            return static_cast<QWidget *>(view);
        };
        c.widget = tree;
        c.area = [](QWidget *w) {
            auto *view = static_cast<QTreeView *>(w);
            // visualRect() begins to the right of the indentation, and the indicator lies in the
            // column before it. With an indentation of 20 the cell of a top-level row starts at x
            // = 20 and the indicator takes 0 to 19. The result is moved from viewport to view
            // coordinates.
            const QRect cell = view->visualRect(view->model()->index(0, 0));
            return QRect(cell.x() - view->indentation(), cell.y(), view->indentation(), cell.height())
                    .translated(view->viewport()->pos());
        };
        c.inputs = [open](StyleItem *i) {
            i->setOn(open);
            i->setProperties({{QStringLiteral("isItem"), true}, {QStringLiteral("hasChildren"), true},
                              {QStringLiteral("hasSibling"), true}});
        };
        add(open ? QStringLiteral("branch-open") : QStringLiteral("branch-closed"), c);
    }

    // Row names such as "fusion/button-focused" do more than label the output: fidelity() looks
    // for "focused" in them to decide whether to wait for the focus, and names the picture files
    // after them.
    for (const QString &style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        for (const auto &[name, c] : std::as_const(cases))
            QTest::newRow(qPrintable(style.toLower() + QLatin1Char('/') + name)) << style << c;
    }
}

// Builds the widget, draws it off screen, then shows a StyleItem of the same size in the window
// and compares the two. The order matters: the style has to be in force before the widget is made,
// setScale() may replace the window and so precedes makeItem(), and the host is active before the
// widget can take the focus.
void tst_StyleItem::fidelity()
{
    QFETCH(QString, style);
    QFETCH(FidelityCase, c);
    setStyle(style);
    setScale(c.scale);
    activateHost();
    QWidget *w = c.widget(m_host);
    // The cases at another scale are all push or tool buttons, which makes this cast valid. A null
    // icon here means that colouredThemeIcon() found none in the theme.
    if (c.scale != 1.0 && static_cast<QAbstractButton *>(w)->icon().isNull())
        QSKIP("no icon theme with the icon installed");
    w->move(150, 150); // away from the pointer
    if (!c.size.isEmpty() && !c.area)
        w->resize(c.size);
    w->show();
    // The focus arrives with a later event. The wait is limited to rows that ask for it, since
    // other widgets able to take the focus need not have it.
    if (w->focusPolicy() != Qt::NoFocus && w->hasFocus() == false && QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).contains("focused"))
        QTRY_VERIFY(w->hasFocus());
    // Widgets show focus only after keyboard navigation; the item's focus input means that.
    m_host->setAttribute(Qt::WA_KeyboardFocusChange);
    const QImage widgetImage = renderWidget(w, c.scale);
    // Where a case has an area, the item takes the size of that part and stands for it alone. The
    // excluded region moves along: a pixel of the widget at the area's top left becomes (0, 0) in
    // both pictures.
    const QRect area = c.area ? c.area(w) : QRect(QPoint(0, 0), w->size());
    const QRegion exclude = c.exclude ? c.exclude(w).translated(-area.topLeft()) : QRegion();

    // The position of 8 px set below is 10 device pixels at 1.25, 12 at 1.5 and 16 at 2, so the
    // item's edges fall between pixels at none of them and the picture can be cut out exactly.
    StyleItem *item = makeItem(c.element, area.size());
    // On whole device pixels at every scale the cases use.
    item->setPosition(QPointF(8, 8));
    c.inputs(item);
    const QImage itemImage = grab(item);
    QVERIFY(!itemImage.isNull());

    bool ok = false;
    // The widget's picture is cut in device pixels, so position and size are both scaled: an area
    // of 100 × 30 at 2.0 is cut as 200 × 60. The item's picture was cut the same way in grab().
    const QRect deviceArea(area.topLeft() * c.scale, area.size() * c.scale);
    const QString report = diffReport(itemImage, widgetImage.copy(deviceArea), exclude, c.tolerance, &ok);
    if (!ok) {
        QDir().mkpath(QStringLiteral(ZORVAN_BUILD_DIR "/halvex-diff"));
        // Data tags contain a slash, which would name a folder; "fusion/edit-normal" is saved as
        // fusion-edit-normal-item.png and fusion-edit-normal-widget.png.
        const QString base = QStringLiteral(ZORVAN_BUILD_DIR "/halvex-diff/") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('-'));
        itemImage.save(base + QLatin1String("-item.png"));
        widgetImage.copy(deviceArea).save(base + QLatin1String("-widget.png"));
    }
    QVERIFY2(ok, qPrintable(report));
}

// A nine-patch element stretched by the scene graph looks as if painted at
// its full size, at whole and fractional scales alike.
void tst_StyleItem::ninePatchMatchesFullPaint_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    // 7 scales, 2 styles, 2 elements and 3 sizes make 84 rows. The sizes are wide and low, narrow
    // and tall, and nearly as large as the window of 400 × 300, so that each direction is
    // stretched alone and both together.
    for (qreal scale : {1.0, 1.1, 1.2, 1.25, 1.5, 1.75, 2.0}) {
        for (const QString &style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            for (const QString &element : {QStringLiteral("edit"), QStringLiteral("frame")}) {
                for (const QSize &size : {QSize(200, 30), QSize(31, 97), QSize(350, 260)})
                    QTest::addRow("%g/%s/%s/%dx%d", scale, qPrintable(style), qPrintable(element), size.width(),
                                  size.height()) << style << element << size << scale;
            }
        }
    }
}

void tst_StyleItem::ninePatchMatchesFullPaint()
{
    QFETCH(QString, style);
    QFETCH(QString, element);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    setStyle(style);
    setScale(scale);
    // Painted at 60 × 40 first and resized after that, so the scene graph has a picture made at
    // another size to stretch. Made at the final size from the start, the item would not put the
    // stretching to the test.
    StyleItem *item = makeItem(element, QSize(60, 40));
    item->setSunken(true);
    item->setHasFocus(true);
    QVERIFY(!grab(item).isNull());
    item->setSize(size);
    const QImage stretched = grab(item);
    // grab() derives the ratio from the image and window widths, 440 / 400 = 1.1 for example. Were
    // it not the scale of the row, the comparison would run at the wrong scale without a sign.
    QCOMPARE(stretched.devicePixelRatio(), scale);
    // Guards the meaning of the test: an element painted in full after all would match without a
    // nine-patch being involved.
    QVERIFY(item->usesNinePatch());
    QImage full(stretched.size(), QImage::Format_ARGB32_Premultiplied);
    full.setDevicePixelRatio(stretched.devicePixelRatio());
    // renderToImage() yields the element alone. It is drawn over the window's colour, because the
    // grabbed picture has that colour behind transparent or blended pixels.
    full.fill(m_background);
    {
        QPainter p(&full);
        p.drawImage(0, 0, item->renderToImage(size, stretched.devicePixelRatio()));
    }
    // Set HALVEX_DUMP to look at both pictures also when the row passes. The names are fixed, so
    // the last row run is the one left in the folder.
    if (qEnvironmentVariableIsSet("HALVEX_DUMP")) {
        stretched.save(QStringLiteral(ZORVAN_BUILD_DIR "/np-stretched.png"));
        full.save(QStringLiteral(ZORVAN_BUILD_DIR "/np-full.png"));
    }
    bool ok = false;
    const QString report = diffReport(stretched, full, QRegion(), Tolerance{2, 0.0}, &ok);
    QVERIFY2(ok, qPrintable(report));
}

// --- metrics -------------------------------------------------------------------------------

void tst_StyleItem::implicitSizes_data()
{
    // The expected sizes are asked of real widgets while the data is made, hence the style is set
    // here, ahead of the widgets, and again by the test for each row. The last column holds the
    // item's inputs by property name.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QVariantMap>("inputs");

    for (const QString &styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        // QApplication takes ownership on setStyle(), so the pointer is valid to the end of this
        // pass of the loop, where the next style replaces this one.
        QStyle *style = QStyleFactory::create(styleName);
        QApplication::setStyle(style);
        const QString s = styleName.toLower() + QLatin1Char('/');
        QPushButton button(QStringLiteral("Open"));
        QTest::newRow(qPrintable(s + "button")) << styleName << QStringLiteral("button") << button.sizeHint()
                                                << QVariantMap{{QStringLiteral("text"), QStringLiteral("Open")}};
        // A push button without text still has a size worth checking, since the style gives it
        // room as if it had some. The item gets no inputs at all for this row.
        QPushButton empty;
        QTest::newRow(qPrintable(s + "button-empty")) << styleName << QStringLiteral("button") << empty.sizeHint() << QVariantMap{};
        QToolButton tool;
        tool.setText(QStringLiteral("Tool"));
        tool.setToolButtonStyle(Qt::ToolButtonTextOnly);
        QTest::newRow(qPrintable(s + "toolbutton")) << styleName << QStringLiteral("toolbutton") << tool.sizeHint()
                                                    << QVariantMap{{QStringLiteral("text"), QStringLiteral("Tool")},
                                                                   {QStringLiteral("toolButtonStyle"), int(Qt::ToolButtonTextOnly)}};
        QLineEdit edit;
        QTest::newRow(qPrintable(s + "edit")) << styleName << QStringLiteral("edit") << edit.sizeHint() << QVariantMap{};
        QSlider hs(Qt::Horizontal), vs(Qt::Vertical), ts(Qt::Horizontal);
        ts.setTickPosition(QSlider::TicksBelow);
        QTest::newRow(qPrintable(s + "slider-h")) << styleName << QStringLiteral("slider") << hs.sizeHint() << QVariantMap{};
        QTest::newRow(qPrintable(s + "slider-v")) << styleName << QStringLiteral("slider") << vs.sizeHint()
                                                  << QVariantMap{{QStringLiteral("horizontal"), false}};
        QTest::newRow(qPrintable(s + "slider-ticks")) << styleName << QStringLiteral("slider") << ts.sizeHint()
                                                      << QVariantMap{{QStringLiteral("activeControl"), QStringLiteral("ticks")}};
        QScrollBar hb(Qt::Horizontal), vb(Qt::Vertical);
        QTest::newRow(qPrintable(s + "scrollbar-h")) << styleName << QStringLiteral("scrollbar") << hb.sizeHint() << QVariantMap{};
        QTest::newRow(qPrintable(s + "scrollbar-v")) << styleName << QStringLiteral("scrollbar") << vb.sizeHint()
                                                     << QVariantMap{{QStringLiteral("horizontal"), false}};
        QProgressBar bar;
        bar.setTextVisible(false);
        QTest::newRow(qPrintable(s + "progressbar")) << styleName << QStringLiteral("progressbar") << bar.sizeHint() << QVariantMap{};
        QCheckBox check;
        // The element is the indicator without a label, so the size hint of a QCheckBox would be
        // too wide; the two metrics are the expected size.
        QTest::newRow(qPrintable(s + "checkbox")) << styleName << QStringLiteral("checkbox")
                                                  << QSize(style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight))
                                                  << QVariantMap{};
        QSplitter splitter;
        // An empty splitter has no handle to ask, so one is made directly. The splitter is its
        // parent and deletes it.
        auto *handle = new QSplitterHandle(Qt::Horizontal, &splitter);
        QTest::newRow(qPrintable(s + "splitter")) << styleName << QStringLiteral("splitter") << handle->sizeHint() << QVariantMap{};
        TabBar tabs;
        tabs.addTab(QStringLiteral("First"));
        QTest::newRow(qPrintable(s + "tab")) << styleName << QStringLiteral("tab") << tabs.tabSizeHint(0)
                                             << QVariantMap{{QStringLiteral("text"), QStringLiteral("First")},
                                                            {QStringLiteral("selected"), true}};
        ComboBox combo;
        // The contents are fixed at 75 × 16 and the style adds frame and arrow. This avoids the
        // widget's own hint, which depends on the entries in its list.
        QStyleOptionComboBox co;
        combo.initStyleOption(&co);
        QTest::newRow(qPrintable(s + "combobox")) << styleName << QStringLiteral("combobox")
                                                  << style->sizeFromContents(QStyle::CT_ComboBox, &co, QSize(75, 16), &combo)
                                                  << QVariantMap{{QStringLiteral("contentWidth"), 75}, {QStringLiteral("contentHeight"), 16}};
        // A spin box as big as the widget for the same content.
        SpinBox spin;
        spin.setRange(0, 99);
        QStyleOptionSpinBox so;
        spin.initStyleOption(&so);
        // The width comes from sizeFromContents() for the same contents that the item is given,
        // the advance of "99" plus 2; the height comes from the widget's own hint. Both belong to
        // one box with the range 0 to 99.
        const int contentHeight = spin.fontMetrics().height();
        const int textWidth = spin.fontMetrics().horizontalAdvance(QStringLiteral("99")) + 2;
        const int spinWidth = style->sizeFromContents(QStyle::CT_SpinBox, &so, QSize(textWidth, contentHeight), &spin).width();
        QTest::newRow(qPrintable(s + "spinbox")) << styleName << QStringLiteral("spinbox") << QSize(spinWidth, spin.sizeHint().height())
                                                 << QVariantMap{{QStringLiteral("contentWidth"), textWidth},
                                                                {QStringLiteral("contentHeight"), contentHeight}};
        // An element name the item does not know has no size and is no error; a warning would fail
        // the test.
        QTest::newRow(qPrintable(s + "unknown")) << styleName << QStringLiteral("nosuchelement") << QSize(0, 0) << QVariantMap{};
    }
    // The loop ends with the Windows style in force. Fusion is put back so the data function
    // leaves the application as init() expects it.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_StyleItem::implicitSizes()
{
    QFETCH(QString, style);
    QFETCH(QString, element);
    QFETCH(QSize, expected);
    QFETCH(QVariantMap, inputs);
    setStyle(style);
    // Valid before the first paint, at size 0 and while invisible.
    StyleItem item;
    // Hidden, without a window and at size 0: the implicit size has to come from the inputs alone,
    // as a layout asks for it before anything is shown.
    item.setVisible(false);
    item.setElementType(element);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        // This is a key of the properties map and not a property of the item. The other inputs are
        // real properties, and setProperty() returns false for a name the item does not have, so a
        // misspelt column fails rather than being ignored.
        if (it.key() == QLatin1String("toolButtonStyle")) {
            item.setProperties({{it.key(), it.value()}});
            continue;
        }
        QVERIFY(item.setProperty(it.key().toLatin1(), it.value()));
    }
    QCOMPARE(QSize(qRound(item.implicitWidth()), qRound(item.implicitHeight())), expected);
    // Measuring must not paint. An application that lays out hidden pages would otherwise pay for
    // pictures nobody sees.
    QCOMPARE(item.paintCount(), 0);
}

void tst_StyleItem::implicitSizeBeforeCompletion()
{
    // One item measured in both orientations gives the two expected sizes. They have to differ, or
    // the checks below could not tell which of the two the item had used.
    StyleItem reference;
    reference.setElementType(QStringLiteral("scrollbar"));
    reference.setHorizontal(false);
    const QSizeF vertical(reference.implicitWidth(), reference.implicitHeight());
    reference.setHorizontal(true);
    const QSizeF horizontal(reference.implicitWidth(), reference.implicitHeight());
    QVERIFY(vertical != horizontal);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    // The root's binding runs before the item's own: it reads the size for
    // the inputs the item's bindings give, and runs only once.
    QQmlComponent document(&engine);
    // In this document measured() reads bar.implicitWidth while the object tree is still being
    // built. The item has to answer with the upright bar's width, although horizontal is itself a
    // binding. The counter reads shows whether the root's binding had to run a second time because
    // the first answer was corrected later.
    document.setData(R"(
        import QtQuick
        import org.zorvan.halvex.private as StylePrivate
        Item {
            id: root
            property bool vertical: true
            property int reads: 0
            function measured(): real { reads += 1; return bar.implicitWidth }
            implicitWidth: measured()
            StylePrivate.StyleItem { id: bar; elementType: "scrollbar"; horizontal: !root.vertical }
        }
    )", QUrl());
    std::unique_ptr<QObject> root(document.create());
    QVERIFY2(root, qPrintable(document.errorString()));
    QCOMPARE(root->property("implicitWidth").toReal(), vertical.width());
    QCOMPARE(root->property("reads").toInt(), 1);

    // Read before completion, the size is worked out for the inputs so far
    // and announced only at completion, once, though it changed since.
    QQmlComponent bare(&engine);
    bare.setData("import org.zorvan.halvex.private\nStyleItem { elementType: \"scrollbar\" }", QUrl());
    // beginCreate() leaves the item before its completion until completeCreate() is called, which
    // holds open the phase a document passes through too quickly to observe.
    std::unique_ptr<StyleItem> item(qobject_cast<StyleItem *>(bare.beginCreate(engine.rootContext())));
    QVERIFY2(item, qPrintable(bare.errorString()));
    QSignalSpy widthSpy(item.get(), &QQuickItem::implicitWidthChanged);
    // Nothing has set the orientation yet, so this answer is for the horizontal default. The next
    // one, after setHorizontal(false), is for the upright bar, and still no signal has gone out.
    QCOMPARE(item->implicitWidth(), horizontal.width());
    item->setHorizontal(false);
    QCOMPARE(item->implicitWidth(), vertical.width());
    QCOMPARE(widthSpy.count(), 0);
    bare.completeCreate();
    QCOMPARE(widthSpy.count(), 1);
    // After completion the actual size follows the implicit one, as nothing has set a width or
    // height.
    QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), vertical);
    QCOMPARE(QSizeF(item->width(), item->height()), vertical);
}

void tst_StyleItem::metricsAndHints()
{
    for (const QString &styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        setStyle(styleName);
        QStyle *style = QApplication::style();
        StyleItem item;
        // Names as the documents pass them, each with the metric of the style it stands for. The
        // item is compared with the style directly, without a widget between them.
        const QList<std::pair<const char *, QStyle::PixelMetric>> metrics = {
            {"layouttopmargin", QStyle::PM_LayoutTopMargin},
            {"layoutleftmargin", QStyle::PM_LayoutLeftMargin},
            {"layoutrightmargin", QStyle::PM_LayoutRightMargin},
            {"layoutbottommargin", QStyle::PM_LayoutBottomMargin},
            {"menuhmargin", QStyle::PM_MenuHMargin},
            {"menuvmargin", QStyle::PM_MenuVMargin},
            {"treeviewindentation", QStyle::PM_TreeViewIndentation},
            {"checkboxlabelspacing", QStyle::PM_CheckBoxLabelSpacing},
            {"radiobuttonlabelspacing", QStyle::PM_RadioButtonLabelSpacing},
            {"indicatorwidth", QStyle::PM_IndicatorWidth},
            {"exclusiveindicatorwidth", QStyle::PM_ExclusiveIndicatorWidth},
        };
        for (const auto &[name, pm] : metrics)
            QCOMPARE(item.pixelMetric(QLatin1String(name)), style->pixelMetric(pm));
        // The overlap of tabs can depend on the shape of the tab bar, so the style is given an
        // option with the tabs above the pages. neverShownItemAnswers() repeats this on an item
        // with its orientation set.
        QStyleOptionTab tab;
        tab.shape = QTabBar::RoundedNorth;
        QCOMPARE(item.pixelMetric(QStringLiteral("tabOverlap")), style->pixelMetric(QStyle::PM_TabBarTabOverlap, &tab));
        QCOMPARE(item.styleHint(QStringLiteral("dialogButtonsHaveIcons")),
                 bool(style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons)));
        QCOMPARE(item.styleHint(QStringLiteral("scrollToClickPosition")),
                 bool(style->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition)));

        // The frame's paddings are the style's frame border.
        item.setElementType(QStringLiteral("frame"));
        item.setSunken(true);
        QFrame frame;
        frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        frame.resize(100, 100);
        // A QFrame reports its frame as contents margins. Demanding more than 0 as well rules out
        // that two empty answers agree.
        const QMargins m = frame.contentsMargins();
        QCOMPARE(QMargins(item.leftPadding(), item.topPadding(), item.rightPadding(), item.bottomPadding()), m);
        QVERIFY(item.leftPadding() > 0);

        // A combo box's paddings above and below are where a widget combo box
        // puts its line edit, also while pressed.
        item.setElementType(QStringLiteral("combobox"));
        item.setSunken(false);
        item.setProperties({{QStringLiteral("editable"), true}});
        QComboBox combo;
        combo.setEditable(true);
        combo.resize(combo.sizeHint());
        combo.show();
        // The combo box is shown so that its line edit has been laid out before its geometry is
        // read.
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        const QRect edit = combo.lineEdit()->geometry();
        QCOMPARE(item.topPadding(), edit.top());
        // bottom() of a QRect is the last row inside it, hence the extra 1. In a box 24 high with
        // an edit from row 3 to row 20, the padding below is 24 - 20 - 1 = 3.
        QCOMPARE(item.bottomPadding(), combo.height() - edit.bottom() - 1);
        // A pressed combo box may draw its contents shifted, but the padding has to stay, or the
        // text of the control would jump at each press.
        item.setOn(true);
        item.setSunken(true);
        QCOMPARE(item.topPadding(), edit.top());
    }
}

void tst_StyleItem::scrollBarRectsAndHitTest()
{
    for (const QString &styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        setStyle(styleName);
        for (bool horizontal : {true, false}) {
            ScrollBar bar(horizontal ? Qt::Horizontal : Qt::Vertical);
            const int extent = bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar);
            const QSize size = horizontal ? QSize(200, extent) : QSize(extent, 200);
            bar.resize(size);
            bar.setRange(0, 600);
            bar.setPageStep(200);
            bar.setValue(400);
            // The same option goes to the style for the rectangles and for the hit test, so the
            // item is measured against one fixed state of the widget.
            QStyleOptionSlider o;
            bar.initStyleOption(&o);

            StyleItem item;
            item.setElementType(QStringLiteral("scrollbar"));
            item.setHorizontal(horizontal);
            item.setMinimum(0);
            item.setMaximum(600);
            item.setValue(400);
            item.setSize(size);
            QCOMPARE(item.subControlRect(QStringLiteral("groove")).toRect(),
                     bar.style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, &bar));

            // Up and left share one name, as do down and right: the item speaks of "up" for the
            // line back in either orientation. A part missing from this table would give an empty
            // string and fail the comparison.
            const QHash<QStyle::SubControl, QString> names = {
                {QStyle::SC_ScrollBarSubLine, QStringLiteral("up")}, {QStyle::SC_ScrollBarAddLine, QStringLiteral("down")},
                {QStyle::SC_ScrollBarSubPage, QStringLiteral("upPage")}, {QStyle::SC_ScrollBarAddPage, QStringLiteral("downPage")},
                {QStyle::SC_ScrollBarSlider, QStringLiteral("handle")}, {QStyle::SC_None, QStringLiteral("none")},
                {QStyle::SC_ScrollBarGroove, QStringLiteral("groove")},
            };
            // Walks the 200 px of the bar in steps of 3, through the middle of its thickness, so
            // buttons, pages and handle are all crossed. Adding 0.9 to both coordinates must not
            // change the part: 57.9 is treated as 57.
            for (int p = 0; p < 200; p += 3) {
                const QPoint pt = horizontal ? QPoint(p, extent / 2) : QPoint(extent / 2, p);
                const QStyle::SubControl sc = bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &o, pt, &bar);
                // Fractions are cut toward zero, as the documents pass them.
                QCOMPARE(item.hitTest(pt.x() + 0.9, pt.y() + 0.9), names.value(sc));
            }
            QCOMPARE(item.hitTest(-5000, -5000), QStringLiteral("none"));
            // Coordinates that are no finite numbers count as 0, so a broken binding gives the
            // answer for the corner of the item.
            QCOMPARE(item.hitTest(qQNaN(), qInf()), item.hitTest(0, 0));
        }
    }
}

void tst_StyleItem::spinBoxSubControls()
{
    for (const QString &styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        setStyle(styleName);
        SpinBox spin;
        spin.setRange(0, 10);
        spin.setValue(5);
        spin.resize(120, 30);
        QStyleOptionSpinBox o;
        spin.initStyleOption(&o);
        StyleItem item;
        item.setElementType(QStringLiteral("spinbox"));
        // 12 means that both arrows can step, which matches the widget at 5 between 0 and 10.
        item.setValue(12);
        item.setSize(QSizeF(120, 30));
        const QRect up = spin.style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, &spin);
        const QRect down = spin.style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxDown, &spin);
        const QRect edit = spin.style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxEditField, &spin);
        QCOMPARE(item.subControlRect(QStringLiteral("up")).toRect(), up);
        QCOMPARE(item.subControlRect(QStringLiteral("down")).toRect(), down);
        QCOMPARE(item.subControlRect(QStringLiteral("edit")).toRect(), edit);
        // The union of the three rectangles, which the QML spin box uses as its full size; the
        // expected value is formed with QRect::united() on the widget's numbers.
        QCOMPARE(item.computeBoundingRect({QRectF(up), QRectF(down), QRectF(edit)}), QRectF(up.united(down).united(edit)));
        QCOMPARE(item.hitTest(up.center().x(), up.center().y()), QStringLiteral("up"));
        QCOMPARE(item.hitTest(down.center().x(), down.center().y()), QStringLiteral("down"));
        // A name that belongs to another element gives a null rectangle, not that of some other
        // part of the spin box.
        QCOMPARE(item.subControlRect(QStringLiteral("groove")), QRectF());
        // The size the item reports grows with the content it is given.
        const qreal w = item.implicitWidth();
        // The width before is taken without any content, so any room made for 200 px has to make
        // the item wider.
        item.setContentWidth(200);
        QVERIFY(item.implicitWidth() > w);
    }
}

void tst_StyleItem::styleChangeUpdatesEverything()
{
    // The height is unknown until the item exists, so it starts at 0 and then takes the implicit
    // height in force. The size set here is not adapted when the style changes; the implicit one
    // is.
    StyleItem *item = makeItem(QStringLiteral("scrollbar"), QSize(200, 0));
    item->setHeight(item->implicitHeight());
    QVERIFY(!grab(item).isNull());
    QSignalSpy nameSpy(item, &StyleItem::styleNameChanged);
    QCOMPARE(item->styleName(), QStringLiteral("fusion"));
    const int paints = item->paintCount();
    setStyle(QStringLiteral("Windows"));
    // Exactly one signal, although the change touches sizes, metrics and picture. The name and the
    // sizes are read at once, without waiting; only the repaint needs a frame.
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(item->styleName(), QStringLiteral("windows"));
    // Made after the change, so this widget is measured by the new style.
    QScrollBar bar(Qt::Horizontal);
    QCOMPARE(qRound(item->implicitHeight()), bar.sizeHint().height());
    QTRY_VERIFY(item->paintCount() > paints);
}

void tst_StyleItem::fontChangeUpdatesSizes()
{
    StyleItem item;
    item.setElementType(QStringLiteral("button"));
    item.setText(QStringLiteral("A rather long label"));
    const qreal w = item.implicitWidth();
    QFont big = QApplication::font();
    big.setPointSizeF(big.pointSizeF() * 2);
    QSignalSpy fontSpy(&item, &StyleItem::fontChanged);
    const QFont old = QApplication::font();
    QApplication::setFont(big);
    // Read straight after setFont() without going back to the event loop: a binding that runs in
    // the same moment must not get the size of the old font.
    QVERIFY(item.implicitWidth() > w);
    QCOMPARE(fontSpy.count(), 1);
    QApplication::setFont(old);
    QCOMPARE(item.implicitWidth(), w);
    // An explicit font wins over the application's.
    item.setFont(big);
    const qreal bw = item.implicitWidth();
    QVERIFY(bw > w);
    QApplication::setFont(old);
    QCOMPARE(item.implicitWidth(), bw);
    // An empty text is as high as one line, so a document can ask for the line height without
    // having a text. The two-line text must be clearly higher than that, hence the factor of 1.5.
    QCOMPARE(item.textHeight(QString()), QFontMetricsF(big).height());
    QVERIFY(item.textHeight(QStringLiteral("two\nlines")) > QFontMetricsF(big).height() * 1.5);
}

void tst_StyleItem::controlFont()
{
    // Without a font of its own the item measures and paints in its
    // control's: a button with a large font is as large as the widget in it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        import org.zorvan.halvex.private as StylePrivate
        T.Control {
            id: control
            font.pixelSize: 28
            property alias face: face
            StylePrivate.StyleItem { id: face; control: control; elementType: "button"; text: "Open" }
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *face = root->property("face").value<StyleItem *>();
    QVERIFY(face);
    // The expected size is that of a real push button with the application's font at the given
    // pixel size, so style and font family are the same on both sides.
    auto widgetSize = [](int pixelSize) {
        QFont f = QApplication::font();
        f.setPixelSize(pixelSize);
        QPushButton b(QStringLiteral("Open"));
        b.setFont(f);
        return b.sizeHint();
    };
    auto size = [face] { return QSize(qRound(face->implicitWidth()), qRound(face->implicitHeight())); };
    QCOMPARE(face->font().pixelSize(), 28);
    QCOMPARE(size(), widgetSize(28));
    // It follows the control's font as that changes.
    QFont small = root->property("font").value<QFont>();
    small.setPixelSize(10);
    root->setProperty("font", small);
    QCOMPARE(size(), widgetSize(10));
    // A font given to the item wins; a reset returns to the control's.
    QFont own = QApplication::font();
    own.setPixelSize(20);
    face->setFont(own);
    QCOMPARE(size(), widgetSize(20));
    // The control's font changes while the item has one of its own. The item keeps 20 px for now,
    // and after the reset it must use the control's present 12 px, not the 10 px it had before its
    // own font was set.
    small.setPixelSize(12);
    root->setProperty("font", small);
    QCOMPARE(size(), widgetSize(20));
    face->resetFont();
    QCOMPARE(size(), widgetSize(12));
}

void tst_StyleItem::controlMembersOfRecreatedTypes_data()
{
    QTest::addColumn<QByteArrayList>("documents");
    QTest::newRow("the style's button and text area") << QByteArrayList{
        "import QtQuick.Controls\nButton { text: \"Open\" }",
        "import QtQuick.Controls\nTextArea { text: \"Some text\" }"};
    // The two documents declare types of nearly the same shape: "font" and "fonx" are equally
    // long, but one holds a QFont and the other a string. Whatever the item remembered about the
    // first type would be wrong for the second.
    QTest::newRow("a font, then a string of that name's length") << QByteArrayList{
        "import QtQuick\nimport org.zorvan.halvex.private\n"
        "Item { id: c; property font font: Qt.font({ pixelSize: 23 }); StyleItem { control: c; elementType: \"button\" } }",
        "import QtQuick\nimport org.zorvan.halvex.private\n"
        "Item { id: c; property string fonx: \"abcdefghijklmnopqrstuvwxyz\"; StyleItem { control: c; elementType: \"button\" } }"};
    // Here it runs the other way round: the first control has no font property, the second has one
    // that is set to 31 px. Remembering "has none" would give the application's font for the
    // second.
    QTest::newRow("no font, then a control's own") << QByteArrayList{
        "import QtQuick\nimport org.zorvan.halvex.private\n"
        "Item { id: c; property int size: 31; StyleItem { control: c; elementType: \"button\" } }",
        "import QtQuick\nimport QtQuick.Templates as T\nimport org.zorvan.halvex.private\n"
        "T.Control { id: c; property int size: 31; font.pixelSize: size; StyleItem { control: c; elementType: \"button\" } }"};
}

// An application that makes an engine per window or dialog gets its
// documents' types made afresh with each engine, and freed with it; a type
// made later often lies where one that went lay. The item reads each
// control's font as that control's own type has it.
void tst_StyleItem::controlMembersOfRecreatedTypes()
{
    QFETCH(QByteArrayList, documents);
    // 200 rounds over two documents make 400 engines one after the other. The engine is local to
    // the inner loop, so its types are freed before the next document is loaded, which is what
    // lets a new type take the place of an old one in memory.
    for (int round = 0; round < 200; ++round) {
        for (const QByteArray &document : std::as_const(documents)) {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
            QQmlComponent component(&engine);
            component.setData(document, QUrl());
            std::unique_ptr<QObject> root(component.create());
            QVERIFY2(root, qPrintable(component.errorString()));
            QList<StyleItem *> items;
            // A std::function because the function calls itself for the children. It walks the
            // visual tree, and finds the faces of whole controls as well as a bare StyleItem.
            const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                if (auto *styleItem = qobject_cast<StyleItem *>(item))
                    items << styleItem;
                for (QQuickItem *child : item->childItems())
                    collect(child);
            };
            collect(qobject_cast<QQuickItem *>(root.get()));
            QVERIFY(!items.isEmpty());
            for (StyleItem *item : items) {
                const QVariant own = item->control() ? item->control()->property("font") : QVariant();
                // The test reads the property by name each time and accepts it if it really holds
                // a QFont. A control without one, such as the document with "fonx", leaves the
                // application's font as the expected answer.
                const QFont expected = own.metaType() == QMetaType::fromType<QFont>() ? own.value<QFont>() : QGuiApplication::font();
                QVERIFY2(item->font() == expected,
                         qPrintable(QStringLiteral("round %1: %2 instead of %3")
                                            .arg(round).arg(item->font().toString(), expected.toString())));
            }
        }
    }
}

// A control's font inherited from the application sets none of its
// attributes; the control keeps it until told of a change. The item paints
// in that font, the one it measures in, not in what the application's has
// become: the same picture before and after the change.
void tst_StyleItem::paintsInItsOwnFont_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QVariantMap>("properties");
    // Three elements that paint text through different parts of the style, as a style may fetch
    // the font for each of them in another way.
    QTest::newRow("button") << QStringLiteral("button") << QVariantMap();
    QTest::newRow("text-only tool button") << QStringLiteral("toolbutton")
                                           << QVariantMap{{QStringLiteral("toolButtonStyle"), int(Qt::ToolButtonTextOnly)}};
    QTest::newRow("header section") << QStringLiteral("header")
                                    << QVariantMap{{QStringLiteral("headerpos"), QStringLiteral("only")},
                                                   {QStringLiteral("textalignment"), int(Qt::AlignCenter)}};
}

void tst_StyleItem::paintsInItsOwnFont()
{
    QFETCH(QString, element);
    QFETCH(QVariantMap, properties);
    const QFont old = QApplication::font();
    QFont inherited = old;
    // With an empty mask no attribute counts as set, so resolving this font against the
    // application's would replace all of it. That is what would happen if the painting went
    // through the application's font, and the larger one below makes it visible.
    inherited.setResolveMask(0);
    StyleItem *item = makeItem(element, QSize(120, 30));
    item->setProperties(properties);
    item->setText(QStringLiteral("About"));
    item->setFont(inherited);
    const QSizeF size(item->implicitWidth(), item->implicitHeight());
    const QImage before = grab(item);
    QFont larger = old;
    larger.setPointSizeF(old.pointSizeF() * 1.6);
    QApplication::setFont(larger);
    const QImage after = grab(item);
    // Put back before the first check: a failed check leaves the function, and the larger font
    // would then stay for the tests that follow.
    QApplication::setFont(old);
    QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), size);
    QVERIFY(!before.isNull());
    QCOMPARE(after, before);
}

// Items whose fonts differ in any attribute that shows get sizes and
// pictures of their own, not those cached for another font.
void tst_StyleItem::fontAttributesKeepCachesApart()
{
    // Full of pairs such as AV, To and WA that kerning draws together, so that switching kerning
    // off can change the width and with it the size cached for the text.
    const QString text = QStringLiteral("AVATAR Today WAVY LTA");
    auto widgetSize = [&](const QFont &f) {
        QPushButton b(text);
        b.setFont(f);
        return b.sizeHint();
    };
    const QFont plain = QApplication::font();
    StyleItem *first = makeItem(QStringLiteral("button"), QSize(220, 30));
    first->setText(text);
    first->setFont(plain);
    const QImage plainPicture = grab(first);
    // The size of the plain font is asked for first so that it is already cached when the other
    // fonts come; a cache that overlooked an attribute would hand it out again.
    QCOMPARE(first->implicitWidth(), qreal(widgetSize(plain).width()));

    QFont unkerned = plain;
    unkerned.setKerning(false);
    QFont overlined = plain;
    overlined.setOverline(true);
    QFont unhinted = plain;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    for (const QFont &f : {unkerned, overlined, unhinted}) {
        StyleItem *other = makeItem(QStringLiteral("button"), QSize(220, 30));
        other->setPosition(QPointF(0, 40));
        other->setText(text);
        other->setFont(f);
        QCOMPARE(QSize(qRound(other->implicitWidth()), qRound(other->implicitHeight())), widgetSize(f));
        const QImage picture = grab(other);
        // An overline has to show. The pictures of the other two fonts may come out the same as
        // the plain one, so for them the paint count below has to tell that the item did its own
        // painting.
        if (f.overline())
            QVERIFY(picture != plainPicture);
        // What it shows is its own font's painting.
        QCOMPARE(other->paintCount(), 1);
        // Each font's item is placed at the same spot below the first one, so the old one goes
        // before the next is made.
        delete other;
    }
}

void tst_StyleItem::paletteChangeRepaints()
{
    // Both a painted element and a shared nine-patch one follow a new palette.
    StyleItem *button = makeItem(QStringLiteral("button"), QSize(100, 30));
    button->setText(QStringLiteral("Open"));
    StyleItem *edit = makeItem(QStringLiteral("edit"), QSize(100, 30));
    edit->setPosition(QPointF(0, 40));
    const QImage buttonBefore = grab(button);
    const QImage editBefore = grab(edit);
    const QPalette old = QGuiApplication::palette();
    QPalette changed = old;
    changed.setColor(QPalette::Button, QColor(Qt::darkGreen));
    changed.setColor(QPalette::Base, QColor(Qt::yellow));
    QGuiApplication::setPalette(changed);
    // The change reaches the items through events, so the check is repeated for some time. On the
    // way back the pictures must equal the first ones exactly, which also shows that nothing of
    // the other palette is kept.
    QTRY_VERIFY(grab(button) != buttonBefore);
    QTRY_VERIFY(grab(edit) != editBefore);
    QGuiApplication::setPalette(old);
    QTRY_COMPARE(grab(button), buttonBefore);
    QTRY_COMPARE(grab(edit), editBefore);
}

void tst_StyleItem::sharedPicturesFollowInputs()
{
    // Two buttons of the same size and inputs share one painting; a new
    // palette or a changed input paints afresh, without being asked to.
    StyleItem *first = makeItem(QStringLiteral("button"), QSize(100, 30));
    first->setText(QStringLiteral("Shared"));
    StyleItem *second = makeItem(QStringLiteral("button"), QSize(100, 30));
    second->setText(QStringLiteral("Shared"));
    second->setPosition(QPointF(0, 40));
    const auto paints = [&] { return first->paintCount() + second->paintCount(); };
    // The sum over both items is 1: one of them painted and the other took the picture over. Which
    // one it was is left open. The window is not grabbed through grab(), since that would ask for
    // a repaint.
    QTRY_COMPARE(paints(), 1);
    const QImage before = m_window->grabWindow();
    // The second button lies 40 px lower, so y = 15 and y = 55 are the same spot in either button.
    // Equal pixels show that the item that painted nothing does show the picture.
    QCOMPARE(before.pixel(50 * before.devicePixelRatio(), 15 * before.devicePixelRatio()),
             before.pixel(50 * before.devicePixelRatio(), 55 * before.devicePixelRatio()));
    const QPalette old = QGuiApplication::palette();
    QPalette changed = old;
    changed.setColor(QPalette::Button, QColor(Qt::darkGreen));
    QGuiApplication::setPalette(changed);
    QTRY_COMPARE(paints(), 2);
    const QImage green = m_window->grabWindow();
    // A point 5 px from the left edge, clear of the text in the middle, so its colour is that of
    // the button's face.
    const QPoint centre(5 * green.devicePixelRatio(), 15 * green.devicePixelRatio());
    QVERIFY(green.pixel(centre) != before.pixel(centre));
    QGuiApplication::setPalette(old);
    QTRY_COMPARE(m_window->grabWindow().pixel(centre), before.pixel(centre));
    // A changed text is not the shared picture.
    const int painted = paints();
    // Counted from the present number and not from 2, because returning to the old palette may or
    // may not have needed another painting. The changed text then adds exactly one.
    second->setText(QStringLiteral("Other"));
    QTRY_COMPARE(paints(), painted + 1);
}

// The module's buttons with the same inputs and no icon paint one picture
// between them; buttons with icons paint their own.
void tst_StyleItem::identicalButtonsShareOnePicture_data()
{
    QTest::addColumn<QString>("type");
    for (const char *type : {"Button", "ToolButton", "DelayButton"})
        QTest::newRow(type) << QString::fromLatin1(type);
}

void tst_StyleItem::identicalButtonsShareOnePicture()
{
    QFETCH(QString, type);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData(QStringLiteral(R"(
        import QtQuick
        import org.zorvan.desktop
        Column {
            property url blue
            property url red
            Repeater { model: 5; %1 { text: "Same" } }
            %1 { text: "Same"; icon.source: parent.blue }
            %1 { text: "Same"; icon.source: parent.red }
            %1 { text: "Same"; icon.source: parent.red }
        }
    )").arg(type).toUtf8(), QUrl());
    // The icon files are passed in as initial properties, so they are known when the bindings of
    // the buttons are first evaluated and no button is painted without its icon beforehand.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{QStringLiteral("blue"), QUrl::fromLocalFile(testIcon(QStringLiteral("#3070c0")))},
             {QStringLiteral("red"), QUrl::fromLocalFile(testIcon(QStringLiteral("#c03030")))}}));
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *column = qobject_cast<QQuickItem *>(root.get());
    column->setParentItem(m_window->contentItem());
    QList<StyleItem *> faces;
    // The Repeater is a child of the column too, but has no background and drops out. Of the faces
    // kept, 0 to 4 are the plain buttons, 5 has the blue icon, 6 and 7 the red one; the checks
    // below rely on this order.
    for (QQuickItem *button : column->childItems()) {
        if (auto *face = button->property("background").value<StyleItem *>())
            faces << face;
    }
    QCOMPARE(faces.size(), 8);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (StyleItem *face : std::as_const(faces))
        QTRY_VERIFY(!face->paintedImage().isNull());
    int plainPaints = 0;
    for (int i = 0; i < 5; ++i)
        plainPaints += faces.at(i)->paintCount();
    // A sum of 1 over five buttons: one painted, four took its picture. That all five show the
    // same is checked separately.
    QCOMPARE(plainPaints, 1);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(faces.at(i)->paintedImage(), faces.at(0)->paintedImage());
    // Each icon button paints its own picture, showing its own icon.
    for (int i = 5; i < 8; ++i)
        QCOMPARE(faces.at(i)->paintCount(), 1);
    // Blue differs from plain and red from blue, while the two red ones look alike although each
    // painted its own.
    QVERIFY(faces.at(5)->paintedImage() != faces.at(0)->paintedImage());
    QVERIFY(faces.at(6)->paintedImage() != faces.at(5)->paintedImage());
    QCOMPARE(faces.at(7)->paintedImage(), faces.at(6)->paintedImage());
}

void tst_StyleItem::progressBarsShareStillPictures()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import org.zorvan.desktop
        Column {
            Repeater { model: 4; ProgressBar { value: 0.5 } }
            ProgressBar { value: 0.25 }
            ProgressBar { indeterminate: true }
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *column = qobject_cast<QQuickItem *>(root.get());
    column->setParentItem(m_window->contentItem());
    QList<StyleItem *> bars;
    for (QQuickItem *bar : column->childItems()) {
        if (auto *face = bar->property("background").value<StyleItem *>())
            bars << face;
    }
    // Four bars at one half, one at a quarter and the busy one, in this order.
    QCOMPARE(bars.size(), 6);
    for (StyleItem *bar : std::as_const(bars))
        QTRY_VERIFY(!bar->paintedImage().isNull());
    int paints = 0;
    for (int i = 0; i < 4; ++i)
        paints += bars.at(i)->paintCount();
    // As with the buttons, the four equal bars have one painting between them, and the bar with
    // another value has one of its own.
    QCOMPARE(paints, 1);
    QCOMPARE(bars.at(3)->paintedImage(), bars.at(0)->paintedImage());
    QCOMPARE(bars.at(4)->paintCount(), 1);
    QVERIFY(bars.at(4)->paintedImage() != bars.at(0)->paintedImage());
    // The busy bar is animated by the style: it paints itself, frame by frame.
    StyleItem *busy = bars.at(5);
    QTRY_VERIFY(busy->paintCount() > 3);
    // Once determinate it stands still, with the picture the others show.
    QQuickItem *busyBar = busy->parentItem();
    busyBar->setProperty("indeterminate", false);
    busyBar->setProperty("value", 0.5);
    QTRY_COMPARE(busy->paintedImage(), bars.at(0)->paintedImage());
    // Gives frames still under way time to finish before the count is read; after that, 200 ms
    // without a painting show that the animation has ended.
    QTest::qWait(100);
    paints = busy->paintCount();
    QTest::qWait(200);
    QCOMPARE(busy->paintCount(), paints);
}

// An item without a control, and the branch lines, repaint when their
// effective mirroring changes: what they show is then what an item mirrored
// from the start shows.
void tst_StyleItem::mirroringRepaints()
{
    setStyle(QStringLiteral("Windows")); // draws branch lines
    // The tree is a with a1 (holding a1x) and a2, then b. It has rows whose ancestors have later
    // siblings, which is what makes a branch line.
    QStandardItemModel model;
    auto *parent = new QStandardItem(QStringLiteral("a"));
    model.appendRow(parent);
    model.appendRow(new QStandardItem(QStringLiteral("b")));
    parent->appendRow(new QStandardItem(QStringLiteral("a1")));
    parent->appendRow(new QStandardItem(QStringLiteral("a2")));
    parent->child(0)->appendRow(new QStandardItem(QStringLiteral("a1x")));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    // The slider and the lines get their mirroring by inheritance from the item around them, and
    // it can be switched. The reference has it from the start. None of the three has a control, so
    // the direction can reach them through LayoutMirroring alone.
    component.setData(R"(
        import QtQuick
        import org.zorvan.halvex.private as StylePrivate
        Item {
            width: 400; height: 300
            property bool mirrored: false
            property alias slider: slider
            property alias reference: reference
            property alias lines: lines
            Item {
                LayoutMirroring.enabled: parent.mirrored
                LayoutMirroring.childrenInherit: true
                width: 400; height: 100
                StylePrivate.StyleItem {
                    id: slider
                    elementType: "slider"; width: 200; height: 30
                    maximum: 100000; value: 20000; step: 10000
                }
                StylePrivate.ItemBranchIndicators { id: lines; y: 40; height: 20; width: implicitWidth }
            }
            StylePrivate.StyleItem {
                id: reference
                LayoutMirroring.enabled: true
                y: 100
                elementType: "slider"; width: 200; height: 30
                maximum: 100000; value: 20000; step: 10000
            }
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *rootItem = qobject_cast<QQuickItem *>(root.get());
    rootItem->setParentItem(m_window->contentItem());
    auto *slider = root->property("slider").value<StyleItem *>();
    auto *reference = root->property("reference").value<StyleItem *>();
    auto *lines = root->property("lines").value<ItemBranchIndicators *>();
    // One flag for each ancestor, from the outermost inwards, telling whether that ancestor has a
    // later sibling. For a1x these are a (followed by b) and a1 (followed by a2), so both are
    // true. For a2 there is a alone.
    lines->setModelIndex(parent->child(0)->child(0)->index());
    QCOMPARE(lines->levels(), (QList<bool>{true, true}));
    lines->setModelIndex(parent->child(1)->index());
    QCOMPARE(lines->levels(), (QList<bool>{true}));
    // Twice the width needed for one column, so the line fills one half and leaves the other
    // empty; lineSide() can then tell on which side it is.
    lines->setWidth(2 * QApplication::style()->pixelMetric(QStyle::PM_TreeViewIndentation));
    QVERIFY(!grab(slider).isNull());
    QTRY_VERIFY(!lines->paintedImage().isNull());

    // Where the one line is: in the leading column.
    auto lineSide = [lines] {
        // Counts the visible pixels in both halves of the picture. The answer is 'l' or 'r' if one
        // half has some and the other has none; a line in both halves, or none at all, gives '?',
        // which matches no expectation.
        const QImage img = lines->paintedImage().convertToFormat(QImage::Format_ARGB32);
        int left = 0, right = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(img.pixel(x, y)) > 0)
                    (x < img.width() / 2 ? left : right) += 1;
            }
        }
        return left > 0 && right == 0 ? 'l' : right > 0 && left == 0 ? 'r' : '?';
    };
    // The two sliders must differ before the switch, or their being equal after it would mean
    // nothing. The value of 20000 out of 100000 sees to that, as the handle is off the middle.
    QVERIFY(slider->paintedImage() != reference->paintedImage());
    QCOMPARE(lineSide(), 'l');
    root->setProperty("mirrored", true);
    QTRY_COMPARE(slider->paintedImage(), reference->paintedImage());
    QTRY_COMPARE(lineSide(), 'r');
    root->setProperty("mirrored", false);
    QTRY_VERIFY(slider->paintedImage() != reference->paintedImage());
    QTRY_COMPARE(lineSide(), 'l');
}

// Whatever palette an item inherits (its window's, a parent's) is what it
// paints with, whether or not anything asked for the control's palette, and
// a change of it repaints.
void tst_StyleItem::inheritedPalettes_data()
{
    // Fusion draws no branch lines (only the arrows of rows with children).
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << QStringLiteral("Fusion");
    QTest::newRow("windows") << QStringLiteral("Windows");
}

void tst_StyleItem::inheritedPalettes()
{
    QFETCH(QString, style);
    setStyle(style);
    // Under Fusion there is nothing to read a colour from, so the checks of the lines are left out
    // there; the faces are checked under both styles.
    const bool lines = style == QLatin1String("Windows");
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    // The window is red and greenParent is green. fromWindow inherits red, fromParent gets green
    // through its control, and noControl through its parent. The control of elsewhere is not an
    // ancestor of it, so its green can come from the control and not from where the item lies. The
    // dark colour is set beside the button colour for the branch lines.
    component.setData(R"(
        import QtQuick
        import org.zorvan.halvex.private as StylePrivate
        Window {
            width: 300; height: 200
            color: "#c0c4c8"
            palette.button: "#d01010"
            palette.dark: "#d01010"
            property alias fromWindow: fromWindow
            property alias fromParent: fromParent
            property alias noControl: noControl
            property alias lines: lines
            property alias greenParent: greenParent
            Item {
                id: control
                StylePrivate.StyleItem { id: fromWindow; control: control; elementType: "button"; width: 80; height: 30 }
            }
            Item {
                id: greenParent
                y: 40
                palette.button: "#10a010"
                palette.dark: "#10a010"
                Item {
                    id: child
                    StylePrivate.StyleItem { id: fromParent; control: child; elementType: "button"; width: 80; height: 30 }
                }
                StylePrivate.StyleItem { id: noControl; x: 100; elementType: "button"; width: 80; height: 30 }
                StylePrivate.ItemBranchIndicators { id: lines; x: 200; width: 40; height: 30 }
            }
            // A control that is none of the item's parents.
            Item {
                id: outside
                palette.button: "#10a010"
                palette.dark: "#10a010"
            }
            property alias outside: outside
            property alias elsewhere: elsewhere
            StylePrivate.StyleItem { id: elsewhere; y: 80; control: outside; elementType: "button"; width: 80; height: 30 }
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    QStandardItemModel model;
    auto *parent = new QStandardItem(QStringLiteral("a"));
    model.appendRow(parent);
    model.appendRow(new QStandardItem(QStringLiteral("b")));
    parent->appendRow(new QStandardItem(QStringLiteral("a1")));
    root->property("lines").value<ItemBranchIndicators *>()->setModelIndex(parent->child(0)->index());
    window->show();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Which of red and green dominates the face (or the lines) at its centre.
    auto hue = [](QQuickItem *item) -> char {
        const QImage img = item->window()->grabWindow();
        const qreal dpr = img.devicePixelRatio();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The point is mapped to the scene and scaled to the image's pixels; the centre of an 80 ×
        // 30 face without text shows the button colour.
        QColor c = img.pixelColor((centre * dpr).toPoint());
        if (qobject_cast<ItemBranchIndicators *>(item)) {
            // The line is a dotted column: the strongest colour in the row.
            int best = 0;
            // Scans one row of pixels over the width of the item and keeps the pixel in which red
            // and green differ most. Grey background pixels have a difference near 0, so the line
            // wins wherever it lies.
            for (int x = int(item->mapToScene(QPointF(0, 0)).x() * dpr); x < int((item->mapToScene(QPointF(item->width(), 0)).x()) * dpr); ++x) {
                const QColor p = img.pixelColor(x, int(centre.y() * dpr));
                const int strength = qAbs(p.red() - p.green());
                if (strength > best) {
                    best = strength;
                    c = p;
                }
            }
        }
        // A style shades the button colour into a gradient, so the test asks which channel leads
        // by more than 60 rather than for an exact value. The pure colours lead by far more: 208
        // against 16 for the red, 160 against 16 for the green.
        if (c.red() > c.green() + 60)
            return 'r';
        if (c.green() > c.red() + 60)
            return 'g';
        return '-';
    };
    auto item = [&](const char *name) { return root->property(name).value<QQuickItem *>(); };
    QTRY_COMPARE(hue(item("fromWindow")), 'r');
    QTRY_COMPARE(hue(item("fromParent")), 'g');
    QTRY_COMPARE(hue(item("noControl")), 'g');
    if (lines)
        QTRY_COMPARE(hue(item("lines")), 'g');
    QTRY_COMPARE(hue(item("elsewhere")), 'g');

    // A change of the inherited palette, or of a control elsewhere, repaints.
    QObject *outsidePalette = item("outside")->property("palette").value<QObject *>();
    // Setting the colour on the control's palette object, as a binding in a document would, and
    // not on the item. The item is not told directly and has to notice it by itself.
    QVERIFY(outsidePalette);
    outsidePalette->setProperty("button", QColor(QStringLiteral("#d01010")));
    QTRY_COMPARE(hue(item("elsewhere")), 'r');
    QQuickItem *greenParent = item("greenParent");
    QObject *palette = greenParent->property("palette").value<QObject *>();
    QVERIFY(palette);
    palette->setProperty("button", QColor(QStringLiteral("#d01010")));
    // The Windows style draws the branch lines in the dark colour, the faces take the button
    // colour, so both are changed.
    palette->setProperty("dark", QColor(QStringLiteral("#d01010")));
    QTRY_COMPARE(hue(item("fromParent")), 'r');
    QTRY_COMPARE(hue(item("noControl")), 'r');
    if (lines)
        QTRY_COMPARE(hue(item("lines")), 'r');
    QObject *windowPalette = window->property("palette").value<QObject *>();
    QVERIFY(windowPalette);
    // The window turns green last, after greenParent has been made red, so the expected 'g' can
    // come from the window's palette alone.
    windowPalette->setProperty("button", QColor(QStringLiteral("#10a010")));
    QTRY_COMPARE(hue(item("fromWindow")), 'g');
    // Reading a control's palette changes nothing.
    QVERIFY(item("fromWindow")->parentItem()->property("palette").isValid());
    // A changed input forces a new painting after the palette was read. It has to come out in the
    // same colour as before.
    item("fromWindow")->setProperty("hover", true);
    QTRY_COMPARE(hue(item("fromWindow")), 'g');
}

// --- bad input and lifecycle ------------------------------------------------------------

void tst_StyleItem::neverShownItemAnswers()
{
    // No element type, no control, no parent and no window.
    StyleItem item;
    // With no element type there is no element to measure, yet style-wide questions still have an
    // answer, taken from the application's style.
    QCOMPARE(item.pixelMetric(QStringLiteral("layoutleftmargin")), QApplication::style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    QCOMPARE(item.styleHint(QStringLiteral("dialogButtonsHaveIcons")),
             bool(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons)));
    QCOMPARE(item.implicitWidth(), 0.0);
    // An invisible tab frame answers the tab overlap.
    StyleItem frame;
    // A tab frame is asked for the overlap while the tab view is laid out, when it need not be
    // visible. "Top" on the item corresponds to the RoundedNorth shape given to the style.
    frame.setVisible(false);
    frame.setElementType(QStringLiteral("tabframe"));
    frame.setProperties({{QStringLiteral("orientation"), QStringLiteral("Top")}});
    QStyleOptionTab tab;
    tab.shape = QTabBar::RoundedNorth;
    QCOMPARE(frame.pixelMetric(QStringLiteral("tabOverlap")), QApplication::style()->pixelMetric(QStyle::PM_TabBarTabOverlap, &tab));
    QCOMPARE(frame.paintCount(), 0);
}

void tst_StyleItem::neutralAnswers()
{
    StyleItem *item = makeItem(QStringLiteral("no such element"), QSize(50, 50));
    // A wrong key, a list in place of an icon, and numbers that are not finite. All are to be
    // ignored in silence; a warning printed about any of them would fail the test.
    item->setProperties({{QStringLiteral("no such key"), 3}, {QStringLiteral("icon"), QVariantList{1, 2}},
                         {QStringLiteral("iconWidth"), qQNaN()}, {QStringLiteral("tickMarkStepSize"), qInf()}});
    QCOMPARE(item->pixelMetric(QStringLiteral("nosuchmetric")), 0);
    QCOMPARE(item->styleHint(QStringLiteral("nosuchhint")), false);
    QCOMPARE(item->subControlRect(QStringLiteral("up")), QRectF());
    QCOMPARE(item->hitTest(10, 10), QStringLiteral("none"));
    QCOMPARE(item->implicitWidth(), 0.0);
    // The grab has a size and so returns a picture, that of the window's background, while the
    // item itself has painted nothing for the unknown type.
    QVERIFY(!grab(item).isNull());
    QCOMPARE(item->paintCount(), 0);
    // Known elements with odd keys and values still paint.
    for (const QString &type : {QStringLiteral("slider"), QStringLiteral("button"), QStringLiteral("tab"), QStringLiteral("header"),
                                QStringLiteral("toolbutton"), QStringLiteral("combobox"), QStringLiteral("itembranchindicator")}) {
        item->setElementType(type);
        item->setActiveControl(QStringLiteral("ticks"));
        // The range is upside down and the step negative, as can happen for a moment while the
        // bindings of a document change one after the other.
        item->setMinimum(10);
        item->setMaximum(-10);
        item->setStep(-3);
        QCOMPARE(item->subControlRect(QStringLiteral("nosuchcontrol")), QRectF());
        QVERIFY(!grab(item).isNull());
        QVERIFY2(item->paintCount() > 0, qPrintable(type));
    }
}

void tst_StyleItem::zeroAndNegativeSizes()
{
    // The width is 0 and the height is not: one missing side is enough for there to be nothing to
    // paint.
    StyleItem *item = makeItem(QStringLiteral("header"), QSize(0, 20));
    QVERIFY(!grab(item).isNull());
    QCOMPARE(item->paintCount(), 0);
    QVERIFY(item->paintedImage().isNull());
    item->setWidth(-30);
    QVERIFY(!grab(item).isNull());
    QCOMPARE(item->paintCount(), 0);
    QVERIFY(item->paintedImage().isNull());
    item->setWidth(40);
    QVERIFY(!grab(item).isNull());
    // One painting in all, the first at a real size; the frames before it have not been counted as
    // paintings of an empty picture.
    QCOMPARE(item->paintCount(), 1);
    item->setWidth(0);
    QVERIFY(!grab(item).isNull());
    // Going back to width 0 lets go of the old picture instead of keeping it for an item that
    // shows nothing.
    QVERIFY(item->paintedImage().isNull());
}

// An item far larger than any window, or infinite (a binding dividing by
// zero), paints a picture of bounded size that still covers it, and prints
// nothing.
void tst_StyleItem::hugeAndInfiniteSizes_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QSizeF>("size");
    // The edit stretches a nine-patch and the button paints a picture of its own, two ways in
    // which the size could get out of hand.
    for (const QString &element : {QStringLiteral("edit"), QStringLiteral("button")}) {
        QTest::addRow("%s/30000x30000", qPrintable(element)) << element << QSizeF(30000, 30000);
        QTest::addRow("%s/100000x100000", qPrintable(element)) << element << QSizeF(100000, 100000);
        QTest::addRow("%s/infinite-width", qPrintable(element)) << element << QSizeF(qInf(), 400);
        QTest::addRow("%s/infinite", qPrintable(element)) << element << QSizeF(qInf(), qInf());
    }
}

void tst_StyleItem::hugeAndInfiniteSizes()
{
    QFETCH(QString, element);
    QFETCH(QSizeF, size);
    StyleItem *item = makeItem(element, QSize(100, 30));
    item->setText(QStringLiteral("Open"));
    item->setSize(size);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTRY_VERIFY(!item->paintedImage().isNull());
    const QImage window = m_window->grabWindow();
    const QImage picture = item->paintedImage();
    // Two limits at once: neither side above 8192 and no more than 4096 × 4096 = 16777216 pixels
    // together. A picture of 8192 × 2048 is within them, one of 8192 × 8192 would take four times
    // the area allowed.
    QVERIFY2(picture.width() <= 8192 && picture.height() <= 8192 && qint64(picture.width()) * picture.height() <= 4096 * 4096,
             qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    // The element's face fills the window, none of the window's own colour
    // left (an item infinite both ways shows only its stretched corner).
    const QPoint centre(window.width() / 2, window.height() / 2);
    if (qIsFinite(size.height()))
        QVERIFY(window.pixelColor(centre) != m_background);
    // Geometry answers stay within the largest extent.
    const QRectF r = item->subControlRect(QStringLiteral("edit"));
    // A button has no "edit" part and may answer with a null rectangle. The line edit may give a
    // real one, whose right side must be finite and at most 1 << 24 = 16777216 even when the
    // item's width is infinite.
    QVERIFY(r.isNull() || (qIsFinite(r.width()) && r.right() <= (1 << 24)));
    QCOMPARE(item->hitTest(10, 10), QStringLiteral("none"));
}

void tst_StyleItem::controlDestroyed()
{
    // The item's parent is the window's content item and not the control, so it outlives the
    // control and has to forget it. It tells so once, and can be changed and painted afterwards.
    StyleItem *item = makeItem(QStringLiteral("button"), QSize(80, 30));
    auto *control = new QQuickItem(m_window->contentItem());
    item->setControl(control);
    QSignalSpy spy(item, &StyleItem::controlChanged);
    delete control;
    QCOMPARE(spy.count(), 1);
    QCOMPARE(item->control(), nullptr);
    item->setText(QStringLiteral("&Still here"));
    QVERIFY(!grab(item).isNull());
}

// An item that is not painted (hidden, or fully transparent as one of two
// cross-fading items) follows neither its window's activity nor its
// control's direction; from its first paint it follows both, once.
void tst_StyleItem::followsWindowAndDirectionOncePainted()
{
    CountingWindow window;
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The number of connections the window has before any StyleItem exists in it; the later checks
    // ask for this number or one more.
    const int windowBase = window.activeReceivers();
    for (const bool hiddenByOpacity : {false, true}) {
        MirroringControl control;
        control.setParentItem(window.contentItem());
        auto *item = new StyleItem;
        // A visual parent only, so the item has no owner. It is deleted at the end of the pass,
        // before the control on the stack is destroyed.
        item->setParentItem(&control);
        item->setElementType(QStringLiteral("scrollbar"));
        item->setHorizontal(true);
        item->setMaximum(600);
        item->setSize(QSizeF(200, 16));
        item->setControl(&control);
        if (hiddenByOpacity)
            item->setOpacity(0);
        else
            item->setVisible(false);
        // Asking for geometry is not painting: the question is answered, and the checks after it
        // show that it has not made the item follow anything.
        QVERIFY(!item->subControlRect(QStringLiteral("handle")).isEmpty());
        // The window is grabbed directly so that a frame is made in which the item could have
        // painted, without the repaint request that the grab() helper adds.
        QVERIFY(!window.grabWindow().isNull());
        QCOMPARE(item->paintCount(), 0);
        QCOMPARE(window.activeReceivers(), windowBase);
        QCOMPARE(control.mirrorReceivers(), 0);

        // Both are set in either pass; the one that was not used for hiding changes nothing.
        item->setOpacity(1);
        item->setVisible(true);
        QVERIFY(!window.grabWindow().isNull());
        QCOMPARE(item->paintCount(), 1);
        QCOMPARE(window.activeReceivers(), windowBase + 1);
        QCOMPARE(control.mirrorReceivers(), 1);
        // The handle moves to the other end.
        const QImage leftToRight = item->paintedImage();
        // The value is 0, so the handle is at the start of the bar and moves to the opposite end,
        // which changes the picture. The second painting must not add a second connection to the
        // window, so the count stays at one above the base.
        control.setMirrored(true);
        QVERIFY(!window.grabWindow().isNull());
        QCOMPARE(item->paintCount(), 2);
        QVERIFY(item->paintedImage() != leftToRight);
        QCOMPARE(window.activeReceivers(), windowBase + 1);
        delete item;
    }
}

void tst_StyleItem::repaintsOnlyWhenChanged()
{
    StyleItem *item = makeItem(QStringLiteral("button"), QSize(100, 30));
    item->setText(QStringLiteral("Open"));
    QVERIFY(!grab(item).isNull());
    const int paints = item->paintCount();
    // Frames without any change paint nothing.
    for (int i = 0; i < 3; ++i) {
        m_window->update();
        QTest::qWait(20);
    }
    // The text and hover state it already has: setting an input to its present value must not
    // paint.
    item->setText(QStringLiteral("Open"));
    item->setHover(false);
    QCoreApplication::processEvents();
    QCOMPARE(item->paintCount(), paints);
    // Each changed input repaints.
    const QList<std::function<void()>> changes = {
        [item] { item->setHover(true); }, [item] { item->setSunken(true); }, [item] { item->setOn(true); },
        [item] { item->setHasFocus(true); }, [item] { item->setText(QStringLiteral("Close")); },
        [item] { item->setFlat(true); }, [item] { item->setEnabled(false); }, [item] { item->setWidth(120); },
        [item] { item->setActiveControl(QStringLiteral("default")); },
        [item] { item->setProperties({{QStringLiteral("menu"), true}}); },
        [item] { item->setSelected(true); }, [item] { item->setRaised(true); }, [item] { item->setHorizontal(false); },
        [item] { item->setMinimum(5); }, [item] { item->setMaximum(50); }, [item] { item->setValue(7); },
        [item] { item->setStep(2); }, [item] { item->setContentWidth(90); }, [item] { item->setContentHeight(20); },
        [item] { item->setPaintMargins(1); }, [item] { QFont f = item->font(); f.setBold(true); item->setFont(f); },
        [item] { item->setControl(item->parentItem()); }, [item] { item->setElementType(QStringLiteral("toolbutton")); },
        [item] { item->updateItem(); },
    };
    int expected = paints;
    // The changes add up, each on top of those before it, and the loop waits for the painting of
    // one before it makes the next. Two changes within one frame could share a painting and upset
    // the count.
    for (const auto &change : changes) {
        change();
        QTRY_COMPARE(item->paintCount(), expected + 1);
        ++expected;
    }
    // A nine-patch element is not repainted when it is resized.
    StyleItem *edit = makeItem(QStringLiteral("edit"), QSize(100, 30));
    QVERIFY(!grab(edit).isNull());
    const int editPaints = edit->paintCount();
    // Two sizes in a row and then a grabbed frame: the picture painted at 100 × 30 is stretched to
    // both.
    edit->setSize(QSizeF(300, 40));
    edit->setSize(QSizeF(150, 60));
    QVERIFY(!grab(edit).isNull());
    QCOMPARE(edit->paintCount(), editPaints);
}

// In a window whose layouts settle their sizes in their own polish (a split
// view's pane, a grid layout's stretched fields), each face is painted once,
// at the size the first frame shows.
void tst_StyleItem::paintsOnceAtTheFirstFrameSize()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    // A split view, a column, a grid with stretched fields and a scroll view are nested, so the
    // size of the inner fields is settled only after several layouts have run. A face painted
    // before that would be painted again at its final size.
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls as QQC
        import QtQuick.Layouts
        import org.zorvan.desktop
        QQC.ApplicationWindow {
            width: 800; height: 500
            visible: true
            SplitView {
                anchors.fill: parent
                Item { SplitView.preferredWidth: 200 }
                ColumnLayout {
                    SplitView.fillWidth: true
                    GridLayout {
                        columns: 2
                        Label { text: "Name:" }
                        TextField { text: "report.odt"; Layout.fillWidth: true }
                        Label { text: "Kind:" }
                        ComboBox { model: ["Document", "Drawing"]; Layout.fillWidth: true }
                        Label { text: "Quality:" }
                        Slider { value: 0.7; Layout.fillWidth: true }
                        Label { text: "Options:" }
                        CheckBox { text: "Read only" }
                        Item { width: 1; height: 1 }
                        Button { text: "Apply" }
                    }
                    ScrollView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        TextArea { text: "Notes" }
                    }
                }
            }
        }
    )", QUrl(QStringLiteral("qrc:/firstframe.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    // The wait ends with the first frame after the spy is made, so the counts read next tell what
    // was painted to get that frame on the screen.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    QVERIFY(frames.wait());
    const QList<StyleItem *> items = window->findChildren<StyleItem *>();
    int painted = 0;
    for (StyleItem *item : items) {
        if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
            continue;
        const QString what = item->elementType() + QLatin1Char(' ')
                + QString::fromLatin1(item->control() ? item->control()->metaObject()->className() : "");
        QVERIFY2(item->paintCount() <= 1, qPrintable(what + QStringLiteral(" painted %1 times").arg(item->paintCount())));
        // An item may show a picture another one painted, and a nine-patch is not painted at the
        // item's size, so neither can be checked for the size of its picture.
        if (item->paintCount() == 0 || item->usesNinePatch())
            continue;
        ++painted;
        // The picture holds device pixels: an item of 120 × 30 in a window with a ratio of 2 has
        // one of 240 × 60. A smaller or larger one would have been painted for another size and
        // scaled.
        QCOMPARE(item->paintedImage().size(), (item->size() * window->effectiveDevicePixelRatio()).toSize());
    }
    // Without this the loop could skip all the items and the test would pass having checked
    // nothing.
    QVERIFY(painted >= 4);
}

void tst_StyleItem::busyProgressAnimatesOnlyWhileVisible()
{
    StyleItem *item = makeItem(QStringLiteral("progressbar"), QSize(200, 24));
    // Minimum and maximum both 0 make the bar a busy one, as with QProgressBar.
    item->setMinimum(0);
    item->setMaximum(0);
    item->setValue(0);
    QVERIFY(!grab(item).isNull());
    const QImage first = item->paintedImage();
    int paints = item->paintCount();
    // More than two further paintings without any input changing: the animation asks for its
    // frames itself. A separate check sees that the picture does change from frame to frame.
    QTRY_VERIFY(item->paintCount() > paints + 2);
    QTRY_VERIFY(item->paintedImage() != first);
    item->setVisible(false);
    // Lets work already queued run before the count is read, so a frame requested before the item
    // was hidden is not taken for a continuing animation.
    QCoreApplication::processEvents();
    paints = item->paintCount();
    QTest::qWait(200);
    QCOMPARE(item->paintCount(), paints);
    // Nor in a hidden window.
    item->setVisible(true);
    m_window->hide();
    QCoreApplication::processEvents();
    paints = item->paintCount();
    QTest::qWait(200);
    QCOMPARE(item->paintCount(), paints);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The animation has to start again by itself when the window returns; nothing is set on the
    // item.
    QTRY_VERIFY(item->paintCount() > paints + 2);
    // A determinate bar stands still.
    item->setMaximum(100);
    item->setValue(50);
    QVERIFY(!grab(item).isNull());
    QTest::qWait(50);
    paints = item->paintCount();
    QTest::qWait(200);
    QCOMPARE(item->paintCount(), paints);
}

void tst_StyleItem::delayButtonProgress()
{
    // The face fills from the leading edge as the value goes from minimum to maximum.
    StyleItem *item = makeItem(QStringLiteral("delaybutton"), QSize(120, 30));
    item->setText(QStringLiteral("Hold"));
    item->setMinimum(0);
    item->setMaximum(1000);
    // Sets the value, grabs the face and counts the columns that look filled, using one row of
    // pixels 6 above the lower edge, clear of most of the text. Filled means bluer than red by
    // more than a fifth of the highlight colour's own lead: with red 48 and blue 198 that lead is
    // 150, so more than 30 is needed.
    auto filledColumns = [this, item](int value) {
        item->setValue(value);
        const QImage img = grab(item);
        int filled = 0;
        const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, img.height() - 6);
            // Tinted towards the highlight colour: bluer than it is red.
            if (c.blue() - c.red() > (highlight.blue() - highlight.red()) / 5)
                ++filled;
        }
        return filled;
    };
    const int none = filledColumns(0);
    const int half = filledColumns(500);
    const int full = filledColumns(1000);
    QCOMPARE(none, 0);
    // Half of the 120 columns is 60; a margin of 20 either way allows for the frame and for
    // letters reaching into the row.
    QVERIFY2(half > 40 && half < 80, qPrintable(QString::number(half)));
    QVERIFY2(full > 100, qPrintable(QString::number(full)));
    // Minimum and maximum are equal, so the share of progress would be a division by zero; the
    // face has to stay empty instead.
    item->setMaximum(item->minimum()); // no range: no progress
    QCOMPARE(filledColumns(500), 0);
    // The whole 32-bit range: its middle fills half the face.
    item->setMinimum(std::numeric_limits<int>::min());
    item->setMaximum(std::numeric_limits<int>::max());
    const int middle = filledColumns(0);
    QVERIFY2(middle > 40 && middle < 80, qPrintable(QString::number(middle)));
}

void tst_StyleItem::themeIcons()
{
    // A theme name (plain or only in its monochrome form) gives an icon that
    // takes room beside the text and the caller's colour.
    StyleItem *plain = makeItem(QStringLiteral("button"), QSize(200, 32));
    plain->setText(QStringLiteral("Open the chosen file"));
    StyleItem *withIcon = makeItem(QStringLiteral("button"), QSize(200, 32));
    withIcon->setPosition(QPointF(0, 40));
    withIcon->setText(QStringLiteral("Open the chosen file"));
    withIcon->setProperties({{QStringLiteral("icon"), QStringLiteral("document-open")},
                             {QStringLiteral("iconWidth"), 16}, {QStringLiteral("iconHeight"), 16},
                             {QStringLiteral("iconColor"), QColor(Qt::red)}});
    if (QIcon::fromTheme(QStringLiteral("document-open")).isNull()
        && QIcon::fromTheme(QStringLiteral("document-open-symbolic")).isNull())
        QSKIP("no icon theme with document-open installed");
    // 16 px for the icon and 4 px between it and the text, the amounts by which a push button
    // grows as well.
    QCOMPARE(withIcon->implicitWidth(), plain->implicitWidth() + 20);
    const QImage img = grab(withIcon);
    // Counts strongly red pixels: red above 200 and green below 80. A grey or black icon has none,
    // so the colour given as iconColor must have reached the picture.
    int reddish = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            reddish += img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80 ? 1 : 0;
    QVERIFY2(reddish > 10, qPrintable(QString::number(reddish)));
    // Unknown names give no icon and no room.
    withIcon->setProperties({{QStringLiteral("icon"), QStringLiteral("no-such-icon-anywhere")}});
    QCOMPARE(withIcon->implicitWidth(), plain->implicitWidth());
}

void tst_StyleItem::mnemonicShownOnlyWhileActive()
{
    // Without an active mnemonic the ampersand only marks the letter and no
    // underline shows: the painting equals that of the plain text.
    StyleItem *marked = makeItem(QStringLiteral("button"), QSize(100, 30));
    marked->setText(QStringLiteral("&Open"));
    StyleItem *plain = makeItem(QStringLiteral("button"), QSize(100, 30));
    plain->setPosition(QPointF(0, 40));
    plain->setText(QStringLiteral("Open"));
    // Compares whole pictures: an underline under the O, or a visible ampersand, would be enough
    // to fail. The widths are compared too, since a marker counted as a character would make the
    // button wider.
    QCOMPARE(grab(marked), grab(plain));
    QCOMPARE(marked->implicitWidth(), plain->implicitWidth());
    // "&&" is a literal ampersand either way.
    marked->setText(QStringLiteral("A && B"));
    QVERIFY(grab(marked) != grab(plain));
}

void tst_StyleItem::branchIndicators()
{
    // The tree is a with a1 and a2 (holding a2x), then b. Its deepest row has two ancestors, one
    // with a later sibling and one without.
    QStandardItemModel model;
    auto *a = new QStandardItem(QStringLiteral("a"));
    auto *b = new QStandardItem(QStringLiteral("b"));
    model.appendRow(a);
    model.appendRow(b);
    auto *a1 = new QStandardItem(QStringLiteral("a1"));
    auto *a2 = new QStandardItem(QStringLiteral("a2"));
    a->appendRow(a1);
    a->appendRow(a2);
    auto *a2x = new QStandardItem(QStringLiteral("a2x"));
    a2->appendRow(a2x);

    for (const QString &styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        setStyle(styleName);
        const int indent = QApplication::style()->pixelMetric(QStyle::PM_TreeViewIndentation);
        auto *lines = new ItemBranchIndicators(m_window->contentItem());
        lines->setHeight(20);
        lines->setModelIndex(a2x->index());
        // a has a later sibling (b); a2 has none.
        QCOMPARE(lines->levels(), (QList<bool>{true, false}));
        QCOMPARE(lines->implicitWidth(), qreal(2 * indent));
        // Below the root a there is one ancestor column left, that of a2. The column of a itself
        // lies at or above the root and is dropped.
        lines->setRootIndex(a->index());
        QCOMPARE(lines->levels(), (QList<bool>{false}));
        lines->setRootIndex(QModelIndex());
        // Removing b makes a the last top-level row, and adding c gives it a later sibling again.
        // The item keeps the same index throughout and has to learn of both from the model. c
        // stays in b's place, so the pass for the second style starts with a tree of the same
        // shape.
        model.removeRow(1);
        QCOMPARE(lines->levels(), (QList<bool>{false, false}));
        model.appendRow(new QStandardItem(QStringLiteral("c")));
        QCOMPARE(lines->levels(), (QList<bool>{true, false}));
        lines->setModelIndex(model.index(0, 0));
        // A top-level row has no ancestors, hence no column and no width.
        QCOMPARE(lines->implicitWidth(), 0.0);
        // The indentation follows the application's style.
        lines->setModelIndex(a2x->index());
        const QString other = styleName == QLatin1String("Fusion") ? QStringLiteral("Windows") : QStringLiteral("Fusion");
        setStyle(other);
        QCOMPARE(lines->implicitWidth(), qreal(2 * QApplication::style()->pixelMetric(QStyle::PM_TreeViewIndentation)));
        setStyle(styleName);

        // What it paints is the style's branch line in each ancestor column.
        lines->setModelIndex(a2x->index());
        lines->setWidth(lines->implicitWidth());
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_VERIFY(lines->paintCount() > 0);
        // The expected picture is drawn by hand with the style: a line in column 0, where the flag
        // for a is true, and nothing in column 1, where that for a2 is false. Size and ratio are
        // taken from the item's own picture so that the two can be compared as a whole.
        QImage expected(lines->paintedImage().size(), QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(lines->paintedImage().devicePixelRatio());
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            QStyleOption o;
            o.palette = QGuiApplication::palette();
            o.state = QStyle::State_Sibling | QStyle::State_Enabled;
            o.rect = QRect(0, 0, indent, 20);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorBranch, &o, &p, nullptr);
        }
        QCOMPARE(lines->paintedImage(), expected);
        // No height paints and allocates nothing; an infinite one a bounded picture.
        for (qreal h : {0.0, -5.0}) {
            lines->setHeight(h);
            QTRY_VERIFY(lines->paintedImage().isNull());
        }
        // An infinite height comes from a binding that divides by zero. The bound of 8192 is the
        // same that hugeAndInfiniteSizes() demands of a StyleItem.
        lines->setHeight(qInf());
        QTRY_VERIFY(!lines->paintedImage().isNull());
        QVERIFY(lines->paintedImage().height() <= 8192);
        delete lines;
    }
}

// Each row's lines follow changes among its ancestors and their siblings,
// wherever in the tree they happen and whichever rows shift meanwhile.
void tst_StyleItem::branchIndicatorsFollowTheirAncestors()
{
    // On the heap because the test deletes it while the indicators are still alive, to see that
    // they cope.
    auto *model = new QStandardItemModel;
    auto row = [](QStandardItem *parent, const QString &text) {
        auto *item = new QStandardItem(text);
        parent->appendRow(item);
        return item;
    };
    QStandardItem *top = model->invisibleRootItem();
    QStandardItem *a = row(top, QStringLiteral("a"));
    QStandardItem *b = row(top, QStringLiteral("b"));
    row(top, QStringLiteral("c"));
    QStandardItem *a1 = row(a, QStringLiteral("a1"));
    row(a, QStringLiteral("a2"));
    QStandardItem *a1x = row(a1, QStringLiteral("a1x"));
    QStandardItem *b1 = row(b, QStringLiteral("b1"));

    // Three indicators on one model, with different depths and one with a root, so that a change
    // in the tree concerns some of them and must leave the others as they are.
    ItemBranchIndicators deep, shallow, rooted;
    deep.setModelIndex(a1x->index());
    shallow.setModelIndex(b1->index());
    rooted.setModelIndex(a1x->index());
    rooted.setRootIndex(a->index());
    auto levels = [&] { return QList<QList<bool>>{deep.levels(), shallow.levels(), rooted.levels()}; };
    // deep sees a (followed by b) and a1 (followed by a2). shallow sees b, followed by c. rooted
    // leaves out a, its root, and sees a1 alone.
    QCOMPARE(levels(), (QList<QList<bool>>{{true, true}, {true}, {true}}));
    // A row above the root moves the root; its rows still count.
    model->insertRow(0, new QStandardItem(QStringLiteral("first")));
    QCOMPARE(levels(), (QList<QList<bool>>{{true, true}, {true}, {true}}));
    // Row 1 of a is a2. Without it a1 has no later sibling, so the second flag of deep and the
    // only flag of rooted turn false; shallow is not concerned.
    model->removeRow(1, a->index()); // a2: a1 is now a's last row
    QCOMPARE(levels(), (QList<QList<bool>>{{true, false}, {true}, {false}}));
    b->appendRow(new QStandardItem(QStringLiteral("b2")));
    // Neither addition matters: b2 is a sibling of the row b1 itself and not of one of its
    // ancestors, and the new child of a1x lies below the row whose lines are drawn.
    a1x->appendRow(new QStandardItem(QStringLiteral("below")));
    QCOMPARE(levels(), (QList<QList<bool>>{{true, false}, {true}, {false}}));
    // The top level now reads first, a, b, c, so c is row 3. a still has b after it, and b has
    // nothing.
    model->removeRow(3); // c: b is now the last top-level row
    QCOMPARE(levels(), (QList<QList<bool>>{{true, false}, {false}, {false}}));
    // a1x, the row that deep and rooted stand for, goes with its parent. Their index is then
    // invalid, which leaves no levels, not stale ones. The pointers a1 and a1x are dead from here
    // on.
    model->removeRow(0, a->index()); // a1 and its rows go
    QCOMPARE(levels(), (QList<QList<bool>>{{}, {false}, {}}));
    // With the model gone the remaining indicator has to be empty and without width, and must not
    // touch the model again.
    delete model;
    QCOMPARE(shallow.levels(), QList<bool>());
    QCOMPARE(shallow.implicitWidth(), 0.0);
}

void tst_StyleItem::qmlUse()
{
    // As the documents use it: child items, a component root with required
    // properties, a loader item, inputs given as reals.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    // The document declares properties of its own on the item, among them toolButtonStyle and
    // orientation, names that are also keys of the properties map. They must not get in the way of
    // the item, nor may the child objects that are not items.
    component.setData(R"(
        import QtQuick
        import org.zorvan.halvex.private as StylePrivate
        Item {
            id: root
            width: 300; height: 200
            property real progress: 0.9999
            property real measured: 80.7
            property alias spin: spin
            property alias loaded: loader.item
            StylePrivate.StyleItem {
                id: spin
                elementType: "spinbox"
                property rect upRectSizeHint: spin.subControlRect("up")
                property rect downRectSizeHint: spin.subControlRect("down")
                property rect editRectSizeHint: spin.subControlRect("edit")
                property rect fullRectSizeHint: spin.computeBoundingRect([upRectSizeHint, downRectSizeHint, editRectSizeHint])
                property int toolButtonStyle: Qt.ToolButtonIconOnly
                property string orientation: "Top"
                property real length: 10
                // Measured in the item's font, and measured again when it changes.
                property real lineHeight: textHeight("")
                contentWidth: root.measured
                value: root.progress * 1000
                TextMetrics { id: metrics; text: "99" }
                HoverHandler { id: hover }
                containmentMask: Item { property int handleMargin: 4 }
            }
            Loader {
                id: loader
                sourceComponent: Component {
                    StylePrivate.StyleItem {
                        elementType: "itembranchindicator"
                        width: pixelMetric("treeviewindentation")
                        properties: ({ isItem: true, hasChildren: true, hasSibling: true })
                    }
                }
            }
            Repeater {
                id: sections
                model: ["One", "Two"]
                delegate: StylePrivate.StyleItem {
                    required property string modelData
                    required property int index
                    property string headerPosition: index === 0 ? "beginning" : "middle"
                    x: index * 100; width: 100; height: implicitHeight
                    elementType: "header"
                    text: modelData
                    properties: ({ headerpos: headerPosition, orientation: Qt.Horizontal, textalignment: 132 })
                }
            }
            property alias sections: sections
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *spin = root->property("spin").value<StyleItem *>();
    QVERIFY(spin);
    // The document passes reals to integer inputs, and the fraction is cut off: 80.7 becomes 80,
    // and 0.9999 × 1000 = 999.9 becomes 999, not 1000.
    QCOMPARE(spin->contentWidth(), 80);
    QCOMPARE(spin->value(), 999);
    const qreal lineHeight = spin->property("lineHeight").toReal();
    QFont large = spin->font();
    large.setPixelSize(40);
    spin->setFont(large);
    // lineHeight is bound to a call of textHeight(""), and a function call alone names no property
    // to follow. That it has the new value right after setFont() shows that the font is noticed as
    // something the call depends on.
    QCOMPARE(spin->property("lineHeight").toReal(), QFontMetricsF(large).height());
    QVERIFY(spin->property("lineHeight").toReal() > lineHeight);
    QVERIFY(spin->property("fullRectSizeHint").toRectF().width() > 0);
    auto *loaded = root->property("loaded").value<StyleItem *>();
    QVERIFY(loaded);
    QCOMPARE(loaded->width(), qreal(QApplication::style()->pixelMetric(QStyle::PM_TreeViewIndentation)));
    auto *repeater = root->property("sections").value<QQuickItem *>();
    QVERIFY(repeater);
    QQuickItem *section = nullptr;
    // The Repeater's class is not public, so its itemAt() is called by name. Row 1 is the second
    // header section, whose text reached it through a required property of the delegate.
    QMetaObject::invokeMethod(repeater, "itemAt", qReturnArg(section), 1);
    loaded = qobject_cast<StyleItem *>(section);
    QVERIFY(loaded);
    QCOMPARE(loaded->text(), QStringLiteral("Two"));
    QVERIFY(loaded->implicitHeight() > 0);
}

QTEST_MAIN(tst_StyleItem)
#include "tst_styleitem.moc"
