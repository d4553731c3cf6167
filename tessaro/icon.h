// An icon from the desktop's icon theme, a URL or a model's decoration value.
#pragma once

#include <QtCore/qpointer.h>
#include <QtGui/qcolor.h>
#include <QtGui/qicon.h>
#include <QtGui/qimage.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

namespace Tessaro::Platform {
class PlatformTheme;
}

class Icon : public QQuickItem
{
    Q_OBJECT
    // A theme icon name, a URL or path, or a QIcon, QImage or QPixmap value.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    // Tints every pixel to this colour, keeping its alpha; transparent: no tint.
    // Selected, a symbolic theme icon without a tint takes the highlighted
    // text colour of the item's theme; other icons use their selected mode.
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    // Whether the source gave anything to draw.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged FINAL)
    // Whether the source names a symbolic theme icon: a one-colour picture,
    // meant to take the colour of the text beside it.
    Q_PROPERTY(bool symbolic READ symbolic NOTIFY symbolicChanged FINAL)
    QML_ELEMENT

public:
    explicit Icon(QQuickItem *parent = nullptr);

    // Begins, on the application's thread and ahead of the first theme
    // icon, what that first lookup would otherwise do itself in a bare
    // environment: choosing the icon theme and listing its files (on a
    // thread of its own).
    static void prepareThemeLookups();

    QVariant source() const { return m_source; }
    void setSource(const QVariant &source);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void resetColor() { setColor(Qt::transparent); }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool valid() const { return m_valid; }
    bool symbolic() const { return m_symbolic; }

    // The picture as it is drawn, at the given size in device pixels.
    QImage render(const QSize &pixelSize) const;

signals:
    void sourceChanged();
    void colorChanged();
    void selectedChanged();
    void validChanged();
    void symbolicChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // What the source names, from the shared theme lookups and file
    // pictures; nothing drawn yet.
    struct Picture
    {
        QIcon icon;
        QImage image;
        QString themeName;
        bool symbolic = false;
    };
    Picture picture() const;
    void sourceUpdated();
    void ensureTheme();
    void markDirty();

    QPointer<Tessaro::Platform::PlatformTheme> m_theme;
    QVariant m_source;
    QColor m_color = Qt::transparent;
    bool m_selected = false;
    bool m_valid = false;
    bool m_symbolic = false;
    QImage m_image;
    qreal m_imageDpr = 1;
    bool m_imageDirty = true;
    bool m_textureDirty = true;
};
