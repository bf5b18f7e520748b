/*
 * Edits the three service host settings in a form. ShowHosts puts the hosts of an options record
 * into the fields, ApplyTo parses the fields back into a record, and ShowTexts sets the translated
 * title, labels and button text. The default button refills the fields from a default-constructed
 * COptions without touching any record.
 */
#include "ui/ServiceHostsBox.h"

#include "core/fetch/ServiceAddress.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

const QString kFieldNames[] = {QStringLiteral("apiHost"), QStringLiteral("ratingsHost"),
                               QStringLiteral("updateHost")};

QLineEdit* MakeField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // The field cannot hold more characters than an address may have.
    field->setMaxLength(static_cast<int>(CServiceAddress::kMaxLength));
    return field;
}

// A text Parse rejects leaves the host untouched; with mayBeEmpty an empty field clears the host
// instead of being parsed.
void ApplyHost(const QLineEdit& field, std::string& host, bool mayBeEmpty) {
    // Spaces around the text are dropped before it is checked.
    const std::u16string text = field.text().trimmed().toStdU16String();
    if (mayBeEmpty && text.empty()) {
        host.clear();
    } else if (auto address = CServiceAddress::Parse(text)) {
        host = std::move(*address);
    }
}

} // namespace

CServiceHostsBox::CServiceHostsBox(QWidget* parent) : QGroupBox(parent) {
    setObjectName("serviceHostsBox");
    auto* form = new QFormLayout(this);
    api_ = MakeField(this, "apiHost");
    ratings_ = MakeField(this, "ratingsHost");
    update_ = MakeField(this, "updateHost");
    // The rows start without label text; ShowTexts sets the labels.
    form->addRow(QString(), api_);
    form->addRow(QString(), ratings_);
    form->addRow(QString(), update_);
    auto* defaults = new QPushButton(this);
    defaults->setObjectName("defaultHostsButton");
    form->addRow(QString(), defaults);
    connect(defaults, &QPushButton::clicked, this, [this] { ShowHosts(COptions{}); });
    ShowTexts();
}

void CServiceHostsBox::ShowTexts() {
    setTitle(tr("Service Hosts"));
    auto* form = static_cast<QFormLayout*>(layout());
    const QString labels[] = {tr("Web Service"), tr("Ratings"), tr("Updates")};
    for (int row = 0; row < 3; ++row) {
        // On a later call the existing labels are retranslated; where a row has no label yet, a
        // named one is made, so calling ShowTexts again never adds labels.
        if (auto* item = form->itemAt(row, QFormLayout::LabelRole)) {
            static_cast<QLabel*>(item->widget())->setText(labels[row]);
        } else {
            auto* label = new QLabel(labels[row], this);
            label->setObjectName(kFieldNames[row] + QStringLiteral("Label"));
            form->setWidget(row, QFormLayout::LabelRole, label);
        }
    }
    findChild<QPushButton*>("defaultHostsButton")->setText(tr("Default"));
}

void CServiceHostsBox::ShowHosts(const COptions& options) {
    api_->setText(QString::fromStdString(options.apiHost));
    ratings_->setText(QString::fromStdString(options.ratingsHost));
    update_->setText(QString::fromStdString(options.updateHost));
}

void CServiceHostsBox::ApplyTo(COptions& options) const {
    ApplyHost(*api_, options.apiHost, false);
    ApplyHost(*ratings_, options.ratingsHost, false);
    ApplyHost(*update_, options.updateHost, true);
}

} // namespace velmora
