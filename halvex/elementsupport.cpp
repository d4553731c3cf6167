/*
 * Reads typed values out of an item's `properties` and turns them into what the elements put in
 * their style options: numbers, flags, text, icon sizes, icons and a text baseline. The readers
 * all go through prop(). An icon is made in two steps: iconFrom() resolves a name or URL and
 * reports whether the result is monochrome, then tintedIcon() recolours it at the requested size,
 * so the caller needs the size first.
 */
#include "elementsupport.h"

#include "intrule.h"
#include "styleitem.h"

#include <iconthemefallback.h>

#include <QtCore/qurl.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qpainter.h>
#include <QtQml/qqmlcontext.h>

namespace halvex {

QVariant prop(const StyleContext &c, const char *key)
{
    return c.item->properties().value(QLatin1String(key));
}

int propInt(const StyleContext &c, const char *key, int fallback)
{
    const QVariant v = prop(c, key);
    if (!v.isValid() || v.isNull())
        return fallback;
    bool ok = false;
    // Going through double lets toInt32() set the rule: 2.9 gives 2 and -2.9 gives -2. Text that
    // is no number gives the fallback, but a NaN converts and so gives 0.
    const double d = v.toDouble(&ok);
    return ok ? toInt32(d) : fallback;
}

bool propBool(const StyleContext &c, const char *key)
{
    return prop(c, key).toBool();
}

QString propString(const StyleContext &c, const char *key)
{
    const QVariant v = prop(c, key);
    if (v.metaType() == QMetaType::fromType<QUrl>())
        return v.toUrl().toString();
    return v.toString();
}

namespace {

// An icon given by theme name or by URL (qrc:, file:, a path, or a URL
// relative to the document that created the item).  *symbolic tells a
// monochrome theme icon, which takes the caller's colour.
QIcon iconFrom(const QVariant &v, const StyleContext &c, bool *symbolic)
{
    *symbolic = false;
    if (!v.isValid() || v.isNull())
        return {};
    QUrl url;
    if (v.metaType() == QMetaType::fromType<QUrl>()) {
        url = v.toUrl();
    } else {
        const QString s = v.toString();
        if (s.isEmpty())
            return {};
        // With neither slash nor colon the text is a theme name, even "logo.png"; "img/logo.png"
        // goes on as a URL.
        if (!s.contains(QLatin1Char('/')) && !s.contains(QLatin1Char(':'))) {
            zorvan::ensureIconTheme();
            QIcon icon = zorvan::themeIcon(s);
            *symbolic = s.endsWith(QLatin1String("-symbolic"));
            // The flag is set only if the symbolic variant exists, so that tintedIcon() recolours
            // it.
            if (icon.isNull() && !*symbolic) {
                icon = zorvan::themeIcon(s + QLatin1String("-symbolic"));
                *symbolic = !icon.isNull();
            }
            return icon;
        }
        url = QUrl(s);
    }
    if (url.isEmpty())
        return {};
    if (url.isRelative()) {
        if (QQmlContext *ctx = qmlContext(c.item))
            url = ctx->resolvedUrl(url);
    }
    QString path;
    // "qrc:/a/b.png" becomes ":/a/b.png", the form QIcon opens. Any other non-file scheme leaves
    // the path empty and gives a null icon.
    if (url.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path();
    else if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().isEmpty())
        path = url.path();
    if (path.isEmpty())
        return {};
    return QIcon(path);
}

// Monochrome theme icons take the caller's colour.
QIcon tintedIcon(const QIcon &icon, bool symbolic, const QVariant &color, const QSize &size)
{
    if (icon.isNull() || !symbolic || !color.isValid() || size.isEmpty())
        return icon;
    const QColor col = color.value<QColor>();
    if (!col.isValid())
        return icon;
    QIcon out;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        QPixmap pm = icon.pixmap(size, 1.0, mode);
        if (pm.isNull())
            continue;
        // SourceIn keeps the icon's alpha and replaces its colour. Disabled and Selected pixmaps
        // stay as the icon yields them.
        if (mode == QIcon::Normal || mode == QIcon::Active) {
            QPainter p(&pm);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(pm.rect(), col);
        }
        out.addPixmap(pm, mode);
    }
    return out.isNull() ? icon : out;
}

} // namespace

QSize iconSizeFrom(const StyleContext &c, int fallbackExtent)
{
    const int w = propInt(c, "iconWidth", 0);
    const int h = propInt(c, "iconHeight", 0);
    if (w > 0 && h > 0)
        return QSize(w, h);
    if (w > 0)
        return QSize(w, w);
    if (h > 0)
        return QSize(h, h);
    return QSize(fallbackExtent, fallbackExtent);
}

QIcon elementIcon(const StyleContext &c, const char *key, const QSize &size)
{
    bool symbolic = false;
    const QIcon icon = iconFrom(prop(c, key), c, &symbolic);
    return tintedIcon(icon, symbolic, prop(c, "iconColor"), size);
}

int centredBaseline(const QFontMetrics &fm, const QRect &r)
{
    // With y 10, height 30, font height 16 and ascent 12 this is 10 + 7 + 12 = 29.
    return r.y() + (r.height() - fm.height()) / 2 + fm.ascent();
}

} // namespace halvex
