// Draws Zeqa's PNG icons from shapes and text.
// Run images/draw-icons.sh to rebuild this program and rewrite the PNGs beside it;
// the program itself takes the output folder as its only argument.
// The 32 x 32 icons are laid out on a 32-unit grid; 1-pixel lines sit on half units so
// that they stay sharp at their real size and at each whole multiple of it.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace
{

const char *const boldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
QString boldFamily;

QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor &from, const QColor &to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// Light from the upper left, as on every other icon.
QRadialGradient sphereGradient(QPointF centre, qreal radius, const QColor &light,
                               const QColor &dark)
{
    QRadialGradient gradient(centre, radius * 1.25, centre - QPointF(radius, radius) * 0.45);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

QPainterPath strokeOutline(const QPainterPath &path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void fillShape(QPainter &p, const QPainterPath &shape, const QBrush &fill, const QColor &outline,
               qreal outlineWidth = 1)
{
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

void strokeLine(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A pale rim under dark line art keeps it visible on dark panels and menus.
void strokeHalo(QPainter &p, const QPainterPath &path, qreal width)
{
    strokeLine(p, path, QColor(255, 255, 255, 150), width + 2);
}

// Text as a filled path, centred on `centre`, so that it is placed by its real outline
// rather than by font metrics.
QPainterPath textPath(const QString &text, qreal pixelSize, QPointF centre)
{
    QFont font(boldFamily);
    font.setPixelSize(qRound(pixelSize * 16));
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Laid out 16 times larger and scaled down, which keeps fractional sizes exact.
    path = QTransform::fromScale(1.0 / 16, 1.0 / 16).map(path);
    return path.translated(centre - path.boundingRect().center());
}

// A sheet of paper with its upper right corner folded over.
void drawSheet(QPainter &p, const QRectF &r, qreal fold)
{
    QPainterPath sheet = polyline({r.topLeft(),
                                   {r.right() - fold, r.top()},
                                   {r.right(), r.top() + fold},
                                   r.bottomRight(),
                                   r.bottomLeft()});
    sheet.closeSubpath();
    fillShape(p, sheet, verticalGradient(r.top(), r.bottom(), Qt::white, QColor("#dfe3ea")),
              QColor("#6b7380"));

    QPainterPath flap = polyline({{r.right() - fold, r.top()},
                                  {r.right() - fold, r.top() + fold},
                                  {r.right(), r.top() + fold}});
    flap.closeSubpath();
    fillShape(p, flap, QColor("#c4cad4"), QColor("#6b7380"));
}

QPainterPath fivePointStar(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 ? inner : outer;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point = centre + QPointF(qCos(angle), qSin(angle)) * radius;
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

// Round badge used by the apply, close and info icons.
void drawBadge(QPainter &p, const QColor &light, const QColor &dark, const QColor &outline)
{
    const QPointF centre(16, 16);
    fillShape(p, circle(centre, 14), sphereGradient(centre, 14, light, dark), outline);
}

// The "!" of the warning and critical icons.
void drawExclamation(QPainter &p, const QColor &colour, qreal top, qreal bottom, qreal dotY)
{
    QPainterPath bar = polyline({{14.4, top}, {17.6, top}, {16.9, bottom}, {15.1, bottom}});
    bar.closeSubpath();
    p.setPen(QPen(colour, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(bar);
    p.drawPath(circle({16, dotY}, 1.8));
}

// --- the icons ------------------------------------------------------------------------

void drawLogo(QPainter &p)
{
    // Laid out on a 128-unit grid.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(5, 5, 118, 118), 26, 26);
    QLinearGradient blue(0, 5, 0, 123);
    blue.setColorAt(0, QColor("#5b7cfa"));
    blue.setColorAt(1, QColor("#2836a8"));
    fillShape(p, tile, blue, QColor("#1c2680"), 3);

    // A soft sheen over the upper half.
    QPainterPath sheen;
    sheen.addRoundedRect(QRectF(11, 10, 106, 56), 21, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(10, 66, QColor(255, 255, 255, 70), QColor(255, 255, 255, 0)));
    p.drawPath(sheen);

    // The x axis, which the parabola meets at its two roots.
    strokeLine(p, polyline({{18, 82}, {110, 82}}), QColor(255, 255, 255, 150), 4);

    // y = x² shifted down: the vertex sits below the axis.
    QPainterPath parabola;
    parabola.moveTo(19, 24);
    parabola.quadTo(64, 168, 109, 24);
    strokeLine(p, parabola, QColor(0, 0, 40, 90), 16);
    strokeLine(p, parabola, QColor("#ffb629"), 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#ffe08a"));
    p.drawPath(circle({64, 96}, 5));

    const QPainterPath label = textPath(QStringLiteral("x²"), 44, {64, 50});
    p.setBrush(QColor(0, 0, 40, 90));
    p.drawPath(label.translated(1.5, 2.5));
    p.setBrush(Qt::white);
    p.drawPath(label);
}

void drawFileNew(QPainter &p)
{
    drawSheet(p, QRectF(8.5, 2.5, 19, 27), 7);
    const QPainterPath star = fivePointStar({9, 9}, 7.5, 3.2);
    fillShape(p, star, verticalGradient(2, 16, QColor("#fff176"), QColor("#f5a300")),
              QColor("#a86400"));
}

void drawButtonOk(QPainter &p)
{
    const QPainterPath tick = strokeOutline(polyline({{5.5, 16.5}, {12.5, 23.5}, {26.5, 8.5}}), 6);
    fillShape(p, tick, verticalGradient(6, 27, QColor("#8ee05e"), QColor("#2e9a2e")),
              QColor("#1d6a1d"));
}

void drawTxt(QPainter &p)
{
    drawSheet(p, QRectF(6.5, 2.5, 19, 27), 7);
    const QColor line("#8e98a6");
    strokeLine(p, polyline({{9.5, 7.5}, {16.5, 7.5}}), line, 1.2);
    for (qreal y : {11.5, 15.5, 19.5})
        strokeLine(p, polyline({{9.5, y}, {22.5, y}}), line, 1.2);

    QPainterPath band;
    band.addRoundedRect(QRectF(3.5, 21.5, 25, 8.5), 1.5, 1.5);
    fillShape(p, band, verticalGradient(21, 30, QColor("#5a8fd8"), QColor("#2b5ea8")),
              QColor("#1f467f"));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(textPath(QStringLiteral("TXT"), 8.5, {16, 25.8}));
}

void drawHtml(QPainter &p)
{
    drawSheet(p, QRectF(4.5, 2.5, 19, 27), 7);
    const QColor orange("#e2562a");
    strokeLine(p, polyline({{11, 10.5}, {7.5, 14}, {11, 17.5}}), orange, 2.2);
    strokeLine(p, polyline({{14, 10.5}, {17.5, 14}, {14, 17.5}}), orange, 2.2);

    // A globe over the lower right corner: a page for the web.
    const QPointF centre(23, 23);
    const qreal radius = 7.5;
    fillShape(p, circle(centre, radius),
              sphereGradient(centre, radius, QColor("#8fd0ff"), QColor("#1d64b8")),
              QColor("#134785"));
    p.save();
    p.setClipPath(circle(centre, radius - 0.5));
    const QColor grid(255, 255, 255, 190);
    QPainterPath lines;
    lines.addEllipse(centre, radius * 0.45, radius);
    lines.moveTo(centre.x(), centre.y() - radius);
    lines.lineTo(centre.x(), centre.y() + radius);
    lines.moveTo(centre.x() - radius, centre.y());
    lines.lineTo(centre.x() + radius, centre.y());
    strokeLine(p, lines, grid, 1);
    p.restore();
}

void drawContents(QPainter &p)
{
    // Back cover, showing under the pages.
    QPainterPath back;
    back.addRoundedRect(QRectF(6.5, 4.5, 20, 25.5), 2, 2);
    fillShape(p, back, QColor("#1d4689"), QColor("#132f5e"));

    QPainterPath pages;
    pages.addRect(QRectF(9.5, 24.5, 16.5, 3.5));
    fillShape(p, pages, verticalGradient(24, 28, Qt::white, QColor("#d6dae0")), QColor("#7d8693"));
    strokeLine(p, polyline({{10, 26.3}, {25.5, 26.3}}), QColor("#aab1bb"), 0.6);

    QPainterPath cover;
    cover.addRoundedRect(QRectF(6.5, 2.5, 20, 22.5), 2, 2);
    QLinearGradient blue(6, 0, 27, 0);
    blue.setColorAt(0, QColor("#2f66c0"));
    blue.setColorAt(1, QColor("#4f8ae0"));
    fillShape(p, cover, blue, QColor("#173a73"));
    strokeLine(p, polyline({{10.5, 3}, {10.5, 24.5}}), QColor("#1d4689"), 1);

    QPainterPath label;
    label.addRoundedRect(QRectF(13.5, 7.5, 10, 6), 1, 1);
    fillShape(p, label, QColor("#eef3fb"), QColor("#173a73"));
    strokeLine(p, polyline({{15.5, 10.5}, {21.5, 10.5}}), QColor("#6d87b0"), 1);

    // Bookmark ribbon hanging out at the bottom.
    QPainterPath ribbon = polyline({{20, 24}, {23.5, 24}, {23.5, 31}, {21.75, 29.3}, {20, 31}});
    ribbon.closeSubpath();
    fillShape(p, ribbon, QColor("#e0352b"), QColor("#8e1a12"), 0.8);
}

void drawLocale(QPainter &p)
{
    const QPointF centre(16, 16);
    const qreal radius = 14;
    fillShape(p, circle(centre, radius),
              sphereGradient(centre, radius, QColor("#8fd0ff"), QColor("#1d64b8")),
              QColor("#134785"));

    p.save();
    p.setClipPath(circle(centre, radius - 0.5));
    QPainterPath grid;
    grid.addEllipse(centre, radius * 0.5, radius);
    grid.moveTo(16, 2);
    grid.lineTo(16, 30);
    grid.moveTo(2, 16);
    grid.lineTo(30, 16);
    // Parallels bow towards the nearer pole, as they do on a globe seen from the side.
    grid.moveTo(4, 9.5);
    grid.quadTo(16, 6, 28, 9.5);
    grid.moveTo(4, 22.5);
    grid.quadTo(16, 26, 28, 22.5);
    strokeLine(p, grid, QColor(255, 255, 255, 200), 1.1);
    p.restore();
}

void drawGoHome(QPainter &p)
{
    QPainterPath chimney;
    chimney.addRect(QRectF(20.5, 4.5, 4, 8));
    fillShape(p, chimney, QColor("#a9473a"), QColor("#5e2119"));

    QPainterPath walls;
    walls.addRect(QRectF(7.5, 14.5, 17, 15));
    fillShape(p, walls, verticalGradient(14, 30, QColor("#fbf3e2"), QColor("#e2cda4")),
              QColor("#7e6440"));

    QPainterPath door;
    door.addRoundedRect(QRectF(11.5, 19.5, 5.5, 10), 1, 1);
    fillShape(p, door, verticalGradient(19, 30, QColor("#a86d35"), QColor("#6f4219")),
              QColor("#4a2a0c"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f2d27a"));
    p.drawPath(circle({15.6, 24.8}, 0.7));

    QPainterPath window;
    window.addRect(QRectF(19.5, 19.5, 3.5, 3.5));
    fillShape(p, window, QColor("#8cc8f5"), QColor("#3d5f7d"));

    QPainterPath roof =
        polyline({{2, 16.5}, {16, 3}, {30, 16.5}, {27.5, 18.5}, {16, 7.5}, {4.5, 18.5}});
    roof.closeSubpath();
    fillShape(p, roof, verticalGradient(3, 19, QColor("#f0674e"), QColor("#b32815")),
              QColor("#6e150a"));
}

void drawFileClose(QPainter &p)
{
    drawBadge(p, QColor("#ff8a7a"), QColor("#c0231a"), QColor("#7e140d"));
    QPainterPath cross = polyline({{11, 11}, {21, 21}});
    cross.moveTo(21, 11);
    cross.lineTo(11, 21);
    strokeLine(p, cross, Qt::white, 3.4);
}

void drawMathMatrix(QPainter &p)
{
    const QPainterPath left = polyline({{9.5, 3.5}, {4.5, 3.5}, {4.5, 28.5}, {9.5, 28.5}});
    const QPainterPath right = polyline({{22.5, 3.5}, {27.5, 3.5}, {27.5, 28.5}, {22.5, 28.5}});
    for (const QPainterPath &bracket : {left, right}) {
        strokeHalo(p, bracket, 2.2);
        p.setPen(QPen(QColor("#2d3e50"), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(bracket);
    }

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QPointF centre(10 + column * 6, 10 + row * 6);
            const bool diagonal = row == column;
            p.setPen(QPen(diagonal ? QColor("#9a3f0c") : QColor("#1d4a86"), 0.8));
            p.setBrush(diagonal ? QColor("#f07f2e") : QColor("#4a8ad8"));
            p.drawPath(circle(centre, 2.1));
        }
    }
}

void drawMathLsub(QPainter &p)
{
    QPainterPath axes = polyline({{3, 19.5}, {28.5, 19.5}});
    axes.addPath(polyline({{25.5, 17}, {28.5, 19.5}, {25.5, 22}}));
    axes.addPath(polyline({{16.5, 30}, {16.5, 2.5}}));
    axes.addPath(polyline({{14, 5.5}, {16.5, 2.5}, {19, 5.5}}));
    strokeHalo(p, axes, 1.2);
    strokeLine(p, axes, QColor("#4f5964"), 1.2);

    QPainterPath parabola;
    parabola.moveTo(5.5, 4);
    parabola.quadTo(16.5, 48, 27.5, 4);
    strokeLine(p, parabola, QColor("#c81e5b"), 2.6);
}

void drawLookNFeel(QPainter &p)
{
    QPainterPath board;
    board.addEllipse(QPointF(16, 16), 14.5, 12.5);
    board = board.subtracted(circle({25.5, 26}, 5));
    board = board.subtracted(circle({20.5, 20.5}, 2.4));
    fillShape(p, board, verticalGradient(3, 29, QColor("#f3d29a"), QColor("#c48a3c")),
              QColor("#6f4a1c"));

    const struct {
        QPointF centre;
        const char *colour;
    } blobs[] = {{{7.5, 15}, "#e53935"},
                 {{10.5, 8.5}, "#fdd835"},
                 {{17, 7}, "#43a047"},
                 {{23.5, 9.5}, "#1e88e5"},
                 {{10.5, 21.5}, "#8e24aa"}};
    for (const auto &blob : blobs) {
        const QColor colour(blob.colour);
        fillShape(p, circle(blob.centre, 2.9), colour, colour.darker(170), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawPath(circle(blob.centre - QPointF(0.9, 0.9), 0.9));
    }
}

void drawApply(QPainter &p)
{
    drawBadge(p, QColor("#7cc0ff"), QColor("#1b5fbf"), QColor("#113f82"));
    strokeLine(p, polyline({{9.5, 16.5}, {14, 21}, {22.5, 11.5}}), Qt::white, 3.4);
}

void drawButtonCancel(QPainter &p)
{
    QPainterPath cross = polyline({{7.5, 7.5}, {24.5, 24.5}});
    cross.moveTo(24.5, 7.5);
    cross.lineTo(7.5, 24.5);
    fillShape(p, strokeOutline(cross, 6.5),
              verticalGradient(4, 28, QColor("#ff7b6b"), QColor("#c4201a")), QColor("#7e140d"));
}

void drawMessageboxInfo(QPainter &p)
{
    drawBadge(p, QColor("#8fd0ff"), QColor("#2369c4"), QColor("#153f7a"));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(circle({16, 8.8}, 2.3));
    QPainterPath stem;
    stem.addRoundedRect(QRectF(14, 12.5, 4, 12.5), 1.2, 1.2);
    p.drawPath(stem);
}

void drawMessageboxWarning(QPainter &p)
{
    QPainterPath triangle = polyline({{16, 4.5}, {28.5, 26.5}, {3.5, 26.5}});
    triangle.closeSubpath();
    // Widening by a round stroke gives the triangle soft corners.
    const QPainterPath rounded = triangle.united(strokeOutline(triangle, 3.5));
    fillShape(p, rounded, verticalGradient(2, 29, QColor("#ffe680"), QColor("#f0a500")),
              QColor("#8a5a00"));
    drawExclamation(p, QColor("#2b2b2b"), 11, 20.5, 24);
}

void drawMessageboxCritical(QPainter &p)
{
    QPainterPath octagon;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = qDegreesToRadians(22.5 + i * 45.0);
        const QPointF point = QPointF(16, 16) + QPointF(qCos(angle), qSin(angle)) * 14.8;
        if (i == 0)
            octagon.moveTo(point);
        else
            octagon.lineTo(point);
    }
    octagon.closeSubpath();
    fillShape(p, octagon, sphereGradient({16, 16}, 14, QColor("#ff7a6a"), QColor("#b71c14")),
              QColor("#6e100a"));
    // A thin white rim inside the edge, as on a stop sign.
    p.setPen(QPen(QColor(255, 255, 255, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(QTransform().translate(16, 16).scale(0.86, 0.86).translate(-16, -16).map(octagon));
    drawExclamation(p, Qt::white, 7.5, 19, 23.5);
}

// Writes the icon drawn at `size` pixels from its `gridSize`-unit drawing, and from the same
// drawing at twice and three times that size as `<name>@2x.png` and `<name>@3x.png`: on a
// denser screen Qt shows the variant for the next whole factor up and shrinks it smoothly.
bool writeIcon(const QDir &folder, const QString &name, int size, qreal gridSize,
               const std::function<void(QPainter &)> &draw)
{
    const struct {
        int scale;
        const char *suffix;
    } variants[] = {{1, ".png"}, {2, "@2x.png"}, {3, "@3x.png"}};
    for (const auto &variant : variants) {
        const int pixels = size * variant.scale;
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(pixels / gridSize, pixels / gridSize);
            draw(p);
        }
        const QString path = folder.filePath(name + QLatin1String(variant.suffix));
        // Qt turns the drawn pixels into the file's unpremultiplied colours through the
        // processor's approximate reciprocal, which rounds a few of them one level differently
        // on another make of processor: a file that already holds the drawn pixels is kept,
        // so that a redraw elsewhere changes only the icons whose drawing changed.
        if (QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied) == image)
            continue;
        if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Loaded from its file so that the letters do not depend on font matching.
    const int fontId = QFontDatabase::addApplicationFont(boldFontFile);
    if (fontId < 0) {
        std::fprintf(stderr, "cannot load %s (Debian package fonts-dejavu-core)\n", boldFontFile);
        return 1;
    }
    boldFamily = QFontDatabase::applicationFontFamilies(fontId).value(0);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char *name;
        void (*draw)(QPainter &);
    } icons[] = {{"filenew", drawFileNew},
                 {"button_ok", drawButtonOk},
                 {"txt", drawTxt},
                 {"html", drawHtml},
                 {"contents", drawContents},
                 {"locale", drawLocale},
                 {"gohome", drawGoHome},
                 {"fileclose", drawFileClose},
                 {"math_matrix", drawMathMatrix},
                 {"math_lsub", drawMathLsub},
                 {"looknfeel", drawLookNFeel},
                 {"apply", drawApply},
                 {"button_cancel", drawButtonCancel},
                 {"messagebox_info", drawMessageboxInfo},
                 {"messagebox_warning", drawMessageboxWarning},
                 {"messagebox_critical", drawMessageboxCritical}};

    bool ok = writeIcon(folder, "zeqa", 128, 128, drawLogo) &&
              writeIcon(folder, "zeqa-48x48", 48, 128, drawLogo);
    for (const auto &icon : icons)
        ok = ok && writeIcon(folder, icon.name, 32, 32, icon.draw);
    return ok ? 0 : 1;
}
