#include "icon.h"

#include <iconthemefallback.h>
#include <platformtheme.h>

#include <QtCore/qcache.h>
#include <QtCore/qdatetime.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qurl.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qicon.h>
#include <QtGui/qpalette.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpixmap.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgimagenode.h>
#include <QtQuick/qsgtexture.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QIcon lookUp(const QString &name, bool *symbolic)
{
    QIcon icon = zorvan::themeIcon(name);
    *symbolic = name.endsWith(QLatin1String("-symbolic"));
    if (icon.isNull() && !*symbolic) {
        icon = zorvan::themeIcon(name + QLatin1String("-symbolic"));
        *symbolic = !icon.isNull();
    }
    return icon;
}

// Names the style asks for that not every theme has, with the names a theme
// more likely carries for the same picture.
const QHash<QString, QStringList> &alternatives()
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("search"), {QStringLiteral("edit-find"), QStringLiteral("system-search")}},
        {QStringLiteral("process-working-symbolic"), {QStringLiteral("process-working")}},
        {QStringLiteral("edit-clear-locationbar-ltr"), {QStringLiteral("edit-clear")}},
        {QStringLiteral("edit-clear-locationbar-rtl"), {QStringLiteral("edit-clear")}},
    };
    return table;
}

QIcon findThemeIcon(const QString &name, bool *symbolic)
{
    QIcon icon = lookUp(name, symbolic);
    if (!icon.isNull())
        return icon;
    for (const QString &other : alternatives().value(name)) {
        icon = lookUp(other, symbolic);
        if (!icon.isNull())
            return icon;
    }
    // Last, the few pictures the framework carries itself (the busy spinner).
    const QString bundled = QStringLiteral(":/qt/qml/org/zorvan/tessaro/icons/") + name + QStringLiteral(".svg");
    if (QFileInfo::exists(bundled)) {
        *symbolic = name.endsWith(QLatin1String("-symbolic"));
        return QIcon(bundled);
    }
    return QIcon();
}

struct ThemeLookup
{
    QIcon icon;
    bool symbolic = false;
};

// A theme lookup walks the theme's folders on disk, and a picture is drawn
// from its file: both are shared by every icon of the same name, theme and
// palette (symbolic pictures take the palette's colours) and size.
QHash<QString, ThemeLookup> &lookupCache()
{
    static QHash<QString, ThemeLookup> cache;
    return cache;
}

// Each cache of pictures below costs its pictures in KiB of pixels, and
// holds at most 32 MiB: an icon resized through many sizes (bound to a
// window being dragged larger) draws a picture at each.
constexpr qsizetype pictureCacheKiB = 32 * 1024;

qsizetype pictureCost(const QImage &image)
{
    return image.sizeInBytes() / 1024 + 1;
}

QCache<QString, QImage> &pictureCache()
{
    static QCache<QString, QImage> cache(pictureCacheKiB);
    return cache;
}

// The theme and palette the caches were filled under; either changing
// empties them.
bool cachesCurrent()
{
    static QString theme;
    static qint64 paletteKey = -1;
    const QString name = QIcon::themeName();
    const qint64 key = QGuiApplication::palette().cacheKey();
    if (name == theme && key == paletteKey)
        return true;
    lookupCache().clear();
    pictureCache().clear();
    theme = name;
    paletteKey = key;
    return false;
}

QIcon themeIcon(const QString &name, bool *symbolic)
{
    zorvan::ensureIconTheme();
    cachesCurrent();
    auto &cache = lookupCache();
    auto it = cache.constFind(name);
    if (it == cache.constEnd()) {
        ThemeLookup found;
        found.icon = findThemeIcon(name, &found.symbolic);
        if (cache.size() > 1024)
            cache.clear();
        it = cache.insert(name, found);
    }
    *symbolic = it->symbolic;
    return it->icon;
}

// The device pixels an icon is drawn at: its size, shrunk alike on both
// sides to at most maxPictureSide; none for NaN, negative and empty sizes.
// A larger icon shows its largest picture, centred.
constexpr int maxPictureSide = 2048;

QSize picturePixels(qreal w, qreal h)
{
    if (!(w > 0) || !(h > 0))
        return QSize();
    w = std::min<qreal>(w, std::numeric_limits<int>::max());
    h = std::min<qreal>(h, std::numeric_limits<int>::max());
    const qreal scale = std::min<qreal>(1.0, maxPictureSide / std::max(w, h));
    return QSize(std::max(1, qRound(w * scale)), std::max(1, qRound(h * scale)));
}

// The picture of a theme icon at a size and mode, drawn once.
QImage themePicture(const QString &name, const QIcon &icon, const QSize &pixelSize, QIcon::Mode mode)
{
    if (icon.isNull())
        return QImage();
    const QString key = name + u'|' + QString::number(pixelSize.width()) + u'x' + QString::number(pixelSize.height())
            + u'|' + QString::number(int(mode));
    if (const QImage *cached = pictureCache().object(key))
        return *cached;
    QImage image = icon.pixmap(pixelSize, 1.0, mode).toImage();
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One larger than the whole cache is not kept.
    pictureCache().insert(key, new QImage(image), pictureCost(image));
    return image;
}

// A picture file, read once and shared by every icon that shows it: SVG
// files as an icon (drawn at each size), other files decoded. A file
// written anew is read again.
struct FilePicture
{
    QIcon icon;
    QImage image;
    QDateTime modified;
};

QCache<QString, FilePicture> &fileCache()
{
    static QCache<QString, FilePicture> cache(pictureCacheKiB);
    return cache;
}

const FilePicture *filePicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return nullptr;
    const QDateTime modified = info.lastModified();
    if (const FilePicture *cached = fileCache().object(path); cached && cached->modified == modified)
        return cached;
    FilePicture picture;
    picture.modified = modified;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive))
        picture.icon = QIcon(path);
    else
        picture.image = QImage(path);
    const qsizetype cost = pictureCost(picture.image);
    if (cost > fileCache().maxCost()) {
        // Larger than the whole cache: not kept.
        static FilePicture uncached;
        uncached = std::move(picture);
        return &uncached;
    }
    auto *kept = new FilePicture(std::move(picture));
    fileCache().insert(path, kept, cost);
    return kept;
}

QString localPath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return u':' + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.isRelative())
        return url.path();
    return QString();
}

} // namespace

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setImplicitSize(16, 16);
}

void Icon::ensureTheme()
{
    // Only a selected icon reads its theme: made the first time it is selected.
    if (m_theme)
        return;
    m_theme = Tessaro::Platform::PlatformTheme::get(this);
    connect(m_theme, &Tessaro::Platform::PlatformTheme::colorsChanged, this, [this] {
        if (m_selected)
            markDirty();
    });
}

void Icon::setSource(const QVariant &source)
{
    if (source == m_source)
        return;
    m_source = source;
    sourceUpdated();
    emit sourceChanged();
}

void Icon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    markDirty();
    emit colorChanged();
}

void Icon::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (selected)
        ensureTheme();
    markDirty();
    emit selectedChanged();
}

void Icon::sourceUpdated()
{
    // Whether there is anything to draw, from the shared lookups and file
    // pictures: nothing is drawn until the icon is polished at its size.
    const Picture source = picture();
    const bool valid = !source.icon.isNull() || !source.image.isNull();
    if (valid != m_valid) {
        m_valid = valid;
        emit validChanged();
    }
    const bool symbolic = valid && source.symbolic;
    if (symbolic != m_symbolic) {
        m_symbolic = symbolic;
        emit symbolicChanged();
    }
    markDirty();
}

void Icon::markDirty()
{
    // The picture is made on the GUI thread (icon engines and pixmaps belong
    // there); the render thread only uploads it.
    m_imageDirty = true;
    polish();
    update();
}

void Icon::updatePolish()
{
    if (!m_imageDirty)
        return;
    m_imageDirty = false;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    m_image = render(picturePixels(width() * dpr, height() * dpr));
    m_imageDpr = dpr;
    m_textureDirty = true;
    update();
}

void Icon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        markDirty();
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged || change == ItemEnabledHasChanged || change == ItemSceneChange)
        markDirty();
    QQuickItem::itemChange(change, value);
}

Icon::Picture Icon::picture() const
{
    Picture out;
    const QMetaType type = m_source.metaType();
    if (type == QMetaType::fromType<QIcon>()) {
        out.icon = m_source.value<QIcon>();
    } else if (type == QMetaType::fromType<QImage>()) {
        out.image = m_source.value<QImage>();
    } else if (type == QMetaType::fromType<QPixmap>()) {
        out.image = m_source.value<QPixmap>().toImage();
    } else if (type == QMetaType::fromType<QUrl>() || type == QMetaType::fromType<QString>()) {
        QUrl url;
        QString name;
        if (type == QMetaType::fromType<QUrl>()) {
            url = m_source.toUrl();
        } else {
            name = m_source.toString();
            // A theme icon name has no slash, no scheme and no image file
            // suffix; anything else is a path or URL.
            static const QStringList suffixes = {QStringLiteral(".png"), QStringLiteral(".svg"), QStringLiteral(".svgz"),
                                                 QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".xpm"),
                                                 QStringLiteral(".bmp"), QStringLiteral(".gif"), QStringLiteral(".webp"),
                                                 QStringLiteral(".ico")};
            const bool file = std::any_of(suffixes.begin(), suffixes.end(), [&name](const QString &suffix) {
                return name.endsWith(suffix, Qt::CaseInsensitive);
            });
            if (file || name.contains(u'/') || name.contains(u':'))
                url = QUrl(name);
        }
        if (!url.isEmpty()) {
            if (url.isRelative()) {
                if (const QQmlContext *context = qmlContext(this))
                    url = context->resolvedUrl(url);
            }
            const QString path = localPath(url);
            if (const FilePicture *file = path.isEmpty() ? nullptr : filePicture(path)) {
                out.icon = file->icon;
                out.image = file->image;
            }
        } else if (!name.isEmpty()) {
            out.icon = themeIcon(name, &out.symbolic);
            out.themeName = name;
        }
    }
    return out;
}

QImage Icon::render(const QSize &pixelSize) const
{
    if (pixelSize.isEmpty())
        return QImage();
    QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : m_selected ? QIcon::Selected : QIcon::Normal;
    QColor tint = m_color;
    const Picture source = picture();
    QImage image;
    if (!source.themeName.isEmpty()) {
        // A selected symbolic icon is drawn in the selection's text colour,
        // as the text beside it is.
        if (source.symbolic && m_selected && tint.alpha() == 0) {
            if (m_theme)
                tint = m_theme->highlightedTextColor();
            mode = QIcon::Normal;
        }
        image = themePicture(source.themeName, source.icon, pixelSize, mode);
    } else if (!source.icon.isNull()) {
        image = source.icon.pixmap(pixelSize, 1.0, mode).toImage();
    } else if (!source.image.isNull()) {
        image = source.image.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (image.isNull())
        return image;

    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint.alpha() > 0) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

QSGNode *Icon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!window() || width() <= 0 || height() <= 0 || m_image.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node || m_textureDirty) {
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
        }
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setMipmapFiltering(QSGTexture::None);
    // Keep the picture's aspect ratio, centred, in whole device pixels; in
    // an item of infinite extent, at its start.
    const qreal dpr = m_imageDpr;
    const QSizeF textureSize = node->texture()->textureSize();
    QSizeF logical = textureSize / dpr;
    if (logical.width() > width() || logical.height() > height())
        logical.scale(size(), Qt::KeepAspectRatio);
    const auto centred = [dpr](qreal room, qreal extent) {
        const qreal offset = std::round((room - extent) / 2 * dpr) / dpr;
        return qIsFinite(offset) ? offset : 0.0;
    };
    const QPointF origin(centred(width(), logical.width()), centred(height(), logical.height()));
    node->setRect(QRectF(origin, logical));
    node->setSourceRect(QRectF(QPointF(0, 0), textureSize));
    return node;
}

void Icon::prepareThemeLookups()
{
    zorvan::beginIconFileListing();
}
