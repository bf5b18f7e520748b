// Draws Velmora's desktop icon from its scalable picture into the usual
// sizes of the icon theme: <folder>/<N>x<N>/apps/velmora.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Each theme size is rendered on its own from the scalable picture.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Renders into a transparent image; the painter's scope ends it before the save. Returns false if
// the folder or the file cannot be made.
bool DrawIcon(QSvgRenderer& picture, int size, const QString& folder) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        picture.render(&painter, QRectF(0, 0, size, size));
    }
    // Both %2 take the size, so 48 gives <folder>/48x48/apps.
    const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    return QDir().mkpath(sizeFolder) &&
           image.save(sizeFolder + QStringLiteral("/velmora.png"), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-gen-icons SVG_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    // Pictures only: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer picture(QString::fromLocal8Bit(argv[1]));
    if (!picture.isValid()) {
        std::fprintf(stderr, "velmora-gen-icons: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int size : kSizes) {
        if (!DrawIcon(picture, size, QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "velmora-gen-icons: cannot write the %d pixel icon\n", size);
            return 1;
        }
    }
    return 0;
}
