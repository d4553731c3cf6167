// StyleItem: a Qt Quick item that paints one element with the application's
// QStyle and reports the element's metrics.
#pragma once

#include <QtCore/qmargins.h>
#include <QtCore/qpointer.h>
#include <QtCore/qvariant.h>
#include <QtGui/qfont.h>
#include <QtGui/qimage.h>
#include <QtGui/qpalette.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>

QT_BEGIN_NAMESPACE
class QStyle;
class QPainter;
QT_END_NAMESPACE

namespace halvex {
class StyleElement;
struct StyleContext;
// Where a control keeps the members the item follows (-1: no such member).
struct ControlMembers
{
    // A property of another type than the item reads.
    enum { OtherType = -2 };
    int mirrored = -1;        // property
    int mirroredChanged = -1; // signal
    int font = -1;            // property
    int fontChanged = -1;     // signal
    // The members as the type has them, from the type itself.
    static ControlMembers of(const QMetaObject *mo);
};
// What an element measures for a set of inputs.
struct Geometry
{
    QSize implicitSize = QSize(0, 0);
    QMargins padding;
};
}

class StyleItemPrivate;

class StyleItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StyleItem)

    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    // The control's font (the application's without a control) until one is given.
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QString elementType READ elementType WRITE setElementType NOTIFY elementTypeChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString activeControl READ activeControl WRITE setActiveControl NOTIFY activeControlChanged FINAL)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY hoverChanged FINAL)
    Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY hasFocusChanged FINAL)
    Q_PROPERTY(bool sunken READ sunken WRITE setSunken NOTIFY sunkenChanged FINAL)
    Q_PROPERTY(bool raised READ raised WRITE setRaised NOTIFY raisedChanged FINAL)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged FINAL)
    Q_PROPERTY(bool flat READ flat WRITE setFlat NOTIFY flatChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool horizontal READ horizontal WRITE setHorizontal NOTIFY horizontalChanged FINAL)
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY propertiesChanged FINAL)
    Q_PROPERTY(qreal paintMargins READ paintMargins WRITE setPaintMargins NOTIFY paintMarginsChanged FINAL)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY minimumChanged FINAL)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY maximumChanged FINAL)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged FINAL)
    Q_PROPERTY(int contentWidth READ contentWidth WRITE setContentWidth NOTIFY contentWidthChanged FINAL)
    Q_PROPERTY(int contentHeight READ contentHeight WRITE setContentHeight NOTIFY contentHeightChanged FINAL)

    Q_PROPERTY(int topPadding READ topPadding NOTIFY paddingChanged FINAL)
    Q_PROPERTY(int leftPadding READ leftPadding NOTIFY paddingChanged FINAL)
    Q_PROPERTY(int rightPadding READ rightPadding NOTIFY paddingChanged FINAL)
    Q_PROPERTY(int bottomPadding READ bottomPadding NOTIFY paddingChanged FINAL)
    Q_PROPERTY(QString styleName READ styleName NOTIFY styleNameChanged FINAL)

public:
    explicit StyleItem(QQuickItem *parent = nullptr);
    ~StyleItem() override;

    QQuickItem *control() const { return m_control; }
    void setControl(QQuickItem *control);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    void resetFont();
    QString elementType() const { return m_elementType; }
    void setElementType(const QString &type);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString activeControl() const { return m_activeControl; }
    void setActiveControl(const QString &name);
    bool hover() const { return m_hover; }
    void setHover(bool v);
    bool hasFocus() const { return m_hasFocus; }
    void setHasFocus(bool v);
    bool sunken() const { return m_sunken; }
    void setSunken(bool v);
    bool raised() const { return m_raised; }
    void setRaised(bool v);
    bool on() const { return m_on; }
    void setOn(bool v);
    bool flat() const { return m_flat; }
    void setFlat(bool v);
    bool selected() const { return m_selected; }
    void setSelected(bool v);
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool v);
    QVariantMap properties() const { return m_properties; }
    void setProperties(const QVariantMap &map);
    qreal paintMargins() const { return m_paintMargins; }
    void setPaintMargins(qreal margins);
    int minimum() const { return m_minimum; }
    void setMinimum(int v);
    int maximum() const { return m_maximum; }
    void setMaximum(int v);
    int value() const { return m_value; }
    void setValue(int v);
    int step() const { return m_step; }
    void setStep(int v);
    int contentWidth() const { return m_contentWidth; }
    void setContentWidth(int v);
    int contentHeight() const { return m_contentHeight; }
    void setContentHeight(int v);

    int topPadding() const;
    int leftPadding() const;
    int rightPadding() const;
    int bottomPadding() const;
    QString styleName() const;

    Q_INVOKABLE int pixelMetric(const QString &name) const;
    Q_INVOKABLE bool styleHint(const QString &name) const;
    Q_INVOKABLE QRectF subControlRect(const QString &name) const;
    Q_INVOKABLE QRectF computeBoundingRect(const QList<QRectF> &rects) const;
    Q_INVOKABLE qreal textHeight(const QString &text) const;
    Q_INVOKABLE QString hitTest(double x, double y) const;
    Q_INVOKABLE void updateItem();

    // For tests and benchmarks (not part of the QML interface).
    int paintCount() const { return m_paintCount; }
    QImage paintedImage() const { return m_image; }
    bool usesNinePatch() const { return m_ninePatch; }
    // Paints the element at the given size into an image (device pixel ratio dpr).
    QImage renderToImage(const QSize &size, qreal dpr = 1.0) const;

    // The application's widget style, or null without a QApplication
    // (a warning is printed once then).
    static QStyle *widgetStyle();

    // Context (style, palette, font, state) for the element's painting and metrics.
    // Kept until something it holds changes.
    const halvex::StyleContext &context() const;

Q_SIGNALS:
    void controlChanged();
    void fontChanged();
    void elementTypeChanged();
    void textChanged();
    void activeControlChanged();
    void hoverChanged();
    void hasFocusChanged();
    void sunkenChanged();
    void raisedChanged();
    void onChanged();
    void flatChanged();
    void selectedChanged();
    void horizontalChanged();
    void propertiesChanged();
    void paintMarginsChanged();
    void minimumChanged();
    void maximumChanged();
    void valueChanged();
    void stepChanged();
    void contentWidthChanged();
    void contentHeightChanged();
    void paddingChanged();
    void styleNameChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void componentComplete() override;

private:
    friend class StyleItemPrivate;
    friend class StyleWatcher;
    void markGeometryDirty();
    // Repaints after a change of something the style context holds.
    void markImageDirty();
    // Repaints after a change of a state the context does not hold.
    void markStateDirty();
    // Asks for the polish that paints, after the other items' polish.
    void polishLast();
    void invalidateContext();
    // Announces the geometry for the current inputs.
    void updateGeometry();
    // Works it out if an input changed.
    void computeGeometry() const;
    // Before completion: works it out without announcing it yet.
    void updateGeometryQuietly() const;
    // Before completion: runs the bindings of the geometry's inputs now.
    void settleInputBindings();
    halvex::Geometry geometryFor(const halvex::StyleContext &c) const;
    QMargins currentPadding() const;
    // The key of a picture of the given size: every input it depends on.
    QByteArray pictureKey(const halvex::StyleContext &c, qreal dpr, const QSize &size, int margin, bool ninePatch) const;
    // The inputs' part of the keys that is not a number: the element's name
    // and properties, then its text, font and active part.
    const QByteArray &inputsKey(const halvex::StyleContext &c) const;
    // The font's part of the cache keys.
    const QByteArray &fontKey() const;
    // Connects what only a painted item follows, at its first paint.
    void watchForPainting();
    void updateAnimation();
    void onStyleChanged();
    void onPaletteChanged();
    void onWindowVisibleChanged();
    // Watches the control's palette unless the item inherits it.
    void watchControlPalette();
    void onAppFontChanged();
    void controlDestroyed();
    // Without a font of its own the item uses its control's, else the
    // application's.
    Q_SLOT void followDefaultFont();
    QRect paintRect() const;

    const halvex::StyleElement *m_element = nullptr;
    QPointer<QQuickItem> m_control;
    // Of m_control's type.
    halvex::ControlMembers m_controlMembers;
    QMetaObject::Connection m_controlDestroyed;
    QMetaObject::Connection m_controlPalette;
    QMetaObject::Connection m_controlMirror;
    QMetaObject::Connection m_controlFont;
    // The window whose activity and visibility this item follows.
    QPointer<QQuickWindow> m_watchedWindow;
    // The next whole picture is painted, not taken from the shared ones.
    bool m_repaintWanted = false;
    QMetaObject::Connection m_windowActive;
    QMetaObject::Connection m_windowVisible;
    QFont m_font;
    // fontKey(), made when first wanted after a change.
    mutable QByteArray m_fontKey;
    bool m_fontSet = false;
    QString m_elementType;
    QString m_text;
    QString m_activeControl;
    bool m_hover = false;
    bool m_hasFocus = false;
    bool m_sunken = false;
    bool m_raised = false;
    bool m_on = false;
    bool m_flat = false;
    bool m_selected = false;
    bool m_horizontal = true;
    QVariantMap m_properties;
    // inputsKey(), made when first wanted after a change, and the length of
    // its name and properties part (a nine-patch's key holds only that).
    mutable QByteArray m_inputsKey;
    mutable qsizetype m_inputsKeyElementLength = 0;
    qreal m_paintMargins = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_step = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;

    QMargins m_padding;
    // A padding worked out during a read before completion, still to be announced.
    bool m_paddingChangePending = false;
    QString m_styleName;
    mutable bool m_geometryDirty = true;
    mutable halvex::Geometry m_geometry;
    // Worked out before completion and still to be announced.
    bool m_geometryAnnouncePending = false;
    bool m_inputBindingsSettled = false;
    // An implicit size given from outside (a document's binding) stays; the
    // element's own size fills only the directions not given.
    bool m_settingImplicitSize = false;
    bool m_implicitWidthGiven = false;
    bool m_implicitHeightGiven = false;
    bool m_imageDirty = true;
    bool m_textureDirty = false;
    bool m_ninePatch = false;
    QMargins m_ninePatchMargins;
    // Logical size of the nine-patch's small picture.
    QSize m_ninePatchSize;
    QImage m_image;
    // Device pixels a whole picture covers: its image's size unless it was
    // painted scaled down.
    QSize m_pictureDeviceSize;
    int m_paintCount = 0;
    QObject *m_animationTarget = nullptr;
};
