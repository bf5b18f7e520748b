/*
 * Builds the about box once: the app icon at 32 x 32 on the left spans the version line and the
 * notice, and the OK button runs along the bottom across both columns. VersionText reads back what
 * the version label shows.
 */
#include "ui/AboutDlg.h"

#include "ui/ImageFactory.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velmora {

CAboutDlg::CAboutDlg(const CProductTexts& texts, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Velmora"));
    auto* icon = new QLabel(this);
    icon->setPixmap(CImageFactory::AppIcon().pixmap(32, 32));
    // Plain text, so the version line is shown as it comes and never read as rich text markup.
    version_ = new QLabel(QString::fromStdU16String(texts.VersionLine()), this);
    version_->setTextFormat(Qt::PlainText);
    version_->setObjectName("ctl1067");
    auto* notice = new QLabel(
        tr("A companion for World versus World matches.\nCopyright (C) Lumenfold"), this);
    notice->setObjectName("aboutNotice");
    // A button of our own: a standard one takes Qt's words again at every language change.
    auto* buttons = new QDialogButtonBox(this);
    // The only button has the accept role and is the default, so Enter or a click closes the
    // dialog through accepted().
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version_, 0, 1);
    layout->addWidget(notice, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // The size is fixed at the layout's natural size, so the user cannot resize the box.
    setFixedSize(sizeHint());
}

QString CAboutDlg::VersionText() const {
    return version_->text();
}

} // namespace velmora
