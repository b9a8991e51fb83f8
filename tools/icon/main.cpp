/*
 * Writes the icon as PNG files at seven sizes and as one SVG, both drawn from the same constants
 * on a 64-unit grid. paint draws with QPainter onto a transparent image scaled from 64 units to
 * the target size. svg writes the same rectangles and line as SVG markup, so the two match only
 * while both read these constants. main returns 2 on a wrong argument count and 1 at the first
 * folder or file it cannot make.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

// tallyroll-icon OUTDIR
// Draws the program's icon, a tally of five on a slate, at the sizes of the desktop's icon theme
// (OUTDIR/hicolor/NxN/apps/...png) and as a scalable SVG, all from the one drawing below.
namespace {

const char* kName = "org.tallyroll.Tallyroll";
const QColor kInk(0x1d, 0x3c, 0x6b);
const QColor kSlate(0xf1, 0xed, 0xe3);

// The drawing on a 64 × 64 grid.
const QRectF kFrame(2, 2, 60, 60);
const double kFrameRadius = 11;
const QRectF kFace(10, 10, 44, 44);
const double kFaceRadius = 3;
const double kStroke = 4.5;
const double kBars[] = {20, 28, 36, 44};  // centres of the four strokes
// Each bar spans y 18 to 47 and is 4.5 wide, centred on its x: the bar at 20 spans 17.75 to 22.25.
const double kBarTop = 18, kBarBottom = 47;
const QLineF kCross(15, 41, 50, 24);

void paint(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(kFrame, kFrameRadius, kFrameRadius);
    p.setBrush(kSlate);
    p.drawRoundedRect(kFace, kFaceRadius, kFaceRadius);
    p.setBrush(kInk);
    for (double x : kBars) p.drawRect(QRectF(x - kStroke / 2, kBarTop, kStroke, kBarBottom - kBarTop));
    // The cross is a stroked line with flat caps, so it ends at its two points; the pen is set
    // only now, after the filled shapes were drawn with none.
    p.setPen(QPen(kInk, kStroke, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kCross);
}

QString svg() {
    QString out;
    QTextStream s(&out);
    auto rect = [&](const QRectF& r, double radius, const QColor& c) {
        // Colours are written as #rrggbb by QColor::name, numbers in QString::arg's default form.
        s << QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
                 .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(radius).arg(c.name());
    };
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
    rect(kFrame, kFrameRadius, kInk);
    rect(kFace, kFaceRadius, kSlate);
    for (double x : kBars) rect(QRectF(x - kStroke / 2, kBarTop, kStroke, kBarBottom - kBarTop), 0, kInk);
    s << QString("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
             .arg(kCross.x1()).arg(kCross.y1()).arg(kCross.x2()).arg(kCross.y2()).arg(kInk.name()).arg(kStroke);
    s << "</svg>\n";
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: tallyroll-icon OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Maps the 64-unit grid onto the image: at 16 px, one unit is a quarter pixel.
        p.scale(size / 64.0, size / 64.0);
        paint(p);
        // The painter is ended before the image is saved.
        p.end();
        const QString dir = QString("hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(dir) || !image.save(out.filePath(dir + "/" + kName + ".png"))) return 1;
    }
    if (!out.mkpath("hicolor/scalable/apps")) return 1;
    QFile file(out.filePath(QString("hicolor/scalable/apps/") + kName + ".svg"));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(svg().toUtf8());
    return 0;
}
