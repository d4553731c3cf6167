#include "elementsupport.h"

#include "intrule.h"
#include "styleitem.h"

#include <iconthemefallback.h>

#include <QtCore/qurl.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qiconengine.h>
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

// A monochrome theme icon in the caller's colour.  Each picture is made when
// the style asks for it, in the one mode it paints and at the scale it
// paints at: a button's options are filled for every measure and paint, and
// most of them draw no icon.  Normal and Active pictures take the colour; the
// Disabled and Selected ones are the theme's own.
class TintedIconEngine : public QIconEngine
{
public:
    TintedIconEngine(const QIcon &source, const QColor &color) : m_source(source), m_color(color) { }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pm = m_source.pixmap(size, scale, mode, state);
        if (!pm.isNull() && (mode == QIcon::Normal || mode == QIcon::Active)) {
            QPainter p(&pm);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(QRectF(QPointF(0, 0), pm.deviceIndependentSize()), m_color);
        }
        return pm;
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_source.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_source.availableSizes(mode, state);
    }
    QString iconName() override { return m_source.name(); }
    bool isNull() override { return m_source.isNull(); }
    QString key() const override { return QStringLiteral("halvex-tinted"); }
    QIconEngine *clone() const override { return new TintedIconEngine(m_source, m_color); }

private:
    QIcon m_source;
    QColor m_color;
};

QIcon tintedIcon(const QIcon &icon, bool symbolic, const QVariant &color)
{
    if (icon.isNull() || !symbolic || !color.isValid())
        return icon;
    const QColor col = color.value<QColor>();
    if (!col.isValid())
        return icon;
    return QIcon(new TintedIconEngine(icon, col));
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
    if (size.isEmpty())
        return icon;
    return tintedIcon(icon, symbolic, prop(c, "iconColor"));
}

int centredBaseline(const QFontMetrics &fm, const QRect &r)
{
    // With y 10, height 30, font height 16 and ascent 12 this is 10 + 7 + 12 = 29.
    return r.y() + (r.height() - fm.height()) / 2 + fm.ascent();
}

} // namespace halvex
