/*
 * Builds the options dialog in code and names each widget "ctl<id>" after a numeric template id,
 * with "Label", "Value" and "Browse" suffixes for the companions. SetUp copies a settings record
 * into working_ and shows it on the widgets, building the home world list from the world table.
 * accept reads every widget back into working_ before the dialog closes, so settings without a
 * widget pass through unchanged. The sound and language radios and the protocol entries map their
 * positions to setting values.
 */
#include "ui/OptionsDlg.h"

#include "ui/ServiceHostsBox.h"

#include "core/selection/MatchSelection.h"
#include "core/settings/SliderRanges.h"
#include "ui/ImageFactory.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora {

// The home world list holds at most kMaxWorlds entries, so it must match the selection's world
// table size or the build fails.
static_assert(COptionsDlg::kMaxWorlds == CMatchSelection::kWorldTableSize,
              "the dialog lists every world and team the selection knows");

namespace {

// The language choices' tooltips, in index order.
constexpr const char* kLanguageNames[] = {"English", "Fran\u00e7ais", "Deutsch", "Espa\u00f1ol"};

// The protocol choice's entries, in list order.
constexpr EServiceProtocol kProtocols[] = {EServiceProtocol::V2, EServiceProtocol::V1};

// For example id 1066 gives "ctl1066", and its caption becomes "ctl1066Label".
QString Name(int id) {
    return QString("ctl%1").arg(id);
}

std::u16string FromQt(const QString& text) {
    return text.toStdU16String();
}

// Ticks and page steps of 5 across the range from low to high.
QSlider* MakeSlider(QWidget* parent, int id, int low, int high) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(Name(id));
    slider->setRange(low, high);
    slider->setTickInterval(5);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPageStep(5);
    return slider;
}

} // namespace

COptionsDlg::COptionsDlg(const CProductTexts& texts, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Options"));
    auto* layout = new QVBoxLayout(this);

    auto* folders = new QGroupBox(tr("Directories"), this);
    folders->setObjectName("directoriesBox");
    auto* folderGrid = new QGridLayout(folders);
    // Grid rows 0 to 2 each hold a caption, the folder edit and its browse button.
    emblems_ = AddFolder(folderGrid, 0, 1058, tr("Guild Emblems"));
    guilds_ = AddFolder(folderGrid, 1, 1060, tr("Guild Data"));
    logs_ = AddFolder(folderGrid, 2, 1062, tr("Match Logs"));
    layout->addWidget(folders);
    hosts_ = new CServiceHostsBox(this);
    layout->addWidget(hosts_);

    auto* general = new QGridLayout;
    world_ = new QComboBox(this);
    world_->setObjectName(Name(1066));
    world_->setMaxVisibleItems(20);
    general->addWidget(Caption(tr("Home Server"), 1066), 0, 0);
    general->addWidget(world_, 0, 1);
    interval_ = MakeSlider(this, 1065, CSliderRanges::kMinQueryTime, CSliderRanges::kMaxQueryTime);
    duration_ = MakeSlider(this, 1068, CSliderRanges::kMinNotifyDuration,
                           CSliderRanges::kMaxNotifyDuration);
    auto* intervalValue = new QLabel(this);
    intervalValue->setObjectName(Name(1065) + "Value");
    auto* durationValue = new QLabel(this);
    durationValue->setObjectName(Name(1068) + "Value");
    // Each label shows its slider's value in seconds, such as "30 s", updated on every value
    // change.
    connect(interval_, &QSlider::valueChanged, intervalValue,
            [intervalValue](int value) { intervalValue->setText(QString("%1 s").arg(value)); });
    connect(duration_, &QSlider::valueChanged, durationValue,
            [durationValue](int value) { durationValue->setText(QString("%1 s").arg(value)); });
    general->addWidget(Caption(tr("Time Interval"), 1065), 1, 0);
    general->addWidget(interval_, 1, 1);
    general->addWidget(intervalValue, 1, 2);
    general->addWidget(Caption(tr("Notification Duration"), 1068), 2, 0);
    general->addWidget(duration_, 2, 1);
    general->addWidget(durationValue, 2, 2);
    protocol_ = new QComboBox(this);
    protocol_->setObjectName(Name(kProtocolChoiceId));
    // The entry order must follow kProtocols: entry 0 is V2, entry 1 is V1.
    protocol_->addItem(tr("Current service (v2)"));
    protocol_->addItem(tr("Original service (v1)"));
    general->addWidget(Caption(tr("Web Service"), kProtocolChoiceId), 3, 0);
    general->addWidget(protocol_, 3, 1);
    layout->addLayout(general);

    auto* checks = new QGridLayout;
    logMatch_ = AddCheck(1070, tr("Log Match"));
    useLcd_ = AddCheck(1071, tr("Use G13/G19"));
    notifications_ = AddCheck(1075, tr("Notifications"));
    emblemsCheck_ = AddCheck(1078, tr("Display Emblems"));
    updates_ = AddCheck(1079, tr("Check for Updates"));
    ruins_ = AddCheck(1077, tr("Notification for Ruins"));
    QCheckBox* const order[] = {logMatch_, useLcd_,       notifications_,
                                ruins_,    emblemsCheck_, updates_};
    // Two check boxes to a row, at row i/2 and column i%2; ruins_, at i = 3, lands in row 1,
    // column 1.
    for (int i = 0; i < 6; ++i) {
        checks->addWidget(order[i], i / 2, i % 2);
    }
    desktopNotices_ = AddCheck(kDesktopNotificationsId, tr("Desktop Notifications"));
    // Below the three pairs, spanning both columns of row 3.
    checks->addWidget(desktopNotices_, 3, 0, 1, 2);
    layout->addLayout(checks);

    auto* groups = new QHBoxLayout;
    auto* soundBox = new QGroupBox(tr("Sound"), this);
    soundBox->setObjectName("soundBox");
    auto* soundLayout = new QVBoxLayout(soundBox);
    sound_ = new QButtonGroup(this);
    const QString soundLabels[] = {tr("Sound Off"), tr("Sound ON Home"), tr("Sound ON All")};
    // The button ids 0 to 2 are the values of the sound setting; the object names run from 1072 to
    // 1074.
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(soundLabels[i], soundBox);
        radio->setObjectName(Name(1072 + i));
        sound_->addButton(radio, i);
        soundLayout->addWidget(radio);
    }
    groups->addWidget(soundBox);

    auto* languageBox = new QGroupBox(tr("Map && List Language"), this);
    languageBox->setObjectName("languageBox");
    auto* languageLayout = new QHBoxLayout(languageBox);
    language_ = new QButtonGroup(this);
    // The button ids 0 to 3 are the language setting's values and pick each flag; the object names
    // run from 1133 to 1136.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(languageBox);
        radio->setObjectName(Name(1133 + i));
        radio->setIcon(QIcon(CImageFactory::Flag(i)));
        radio->setIconSize(QSize(24, 16));
        // Each language by its own name, whatever the language shown.
        radio->setToolTip(QString::fromUtf8(kLanguageNames[i]));
        language_->addButton(radio, i);
        languageLayout->addWidget(radio);
    }
    groups->addWidget(languageBox);
    layout->addLayout(groups);

    // Plain text keeps the version line from being read as rich text.
    version_ = new QLabel(ToQt(texts.VersionLine()), this);
    version_->setTextFormat(Qt::PlainText);
    version_->setObjectName(Name(1067));
    // Buttons of our own: a standard button takes Qt's words again at every
    // language change, and the system may lack Qt's translations.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(Name(1));
    ok->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(Name(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(version_);
    bottom->addStretch();
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
}

QLineEdit* COptionsDlg::AddFolder(QGridLayout* grid, int row, int id, const QString& label) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Name(id));
    auto* browse = new QToolButton(this);
    browse->setText("...");
    browse->setObjectName(Name(id) + "Browse");
    connect(browse, &QToolButton::clicked, this, [this, edit, label] {
        // The folder picker starts at the edit's current text; cancelling it returns an empty
        // string and leaves the edit unchanged.
        const QString chosen = QFileDialog::getExistingDirectory(this, label, edit->text());
        if (!chosen.isEmpty()) {
            edit->setText(chosen);
        }
    });
    QLabel* caption = Caption(label, id);
    // The buddy ties the caption to the edit, so activating the caption moves focus there.
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(browse, row, 2);
    return edit;
}

QLabel* COptionsDlg::Caption(const QString& text, int id) {
    auto* caption = new QLabel(text, this);
    caption->setObjectName(Name(id) + "Label");
    return caption;
}

QCheckBox* COptionsDlg::AddCheck(int id, const QString& label) {
    auto* check = new QCheckBox(label, this);
    check->setObjectName(Name(id));
    return check;
}

// Entries with id 0 are skipped and the list stops after kMaxWorlds entries. The selected index
// counts only kept entries: for a table of ids 0, 1001 and 1002 with home 1002, worlds_ holds two
// entries and index 1 is selected. A home that is not listed selects index 0.
void COptionsDlg::SetUp(const COptions& options, const std::vector<WorldEntry>& worlds) {
    working_ = options;
    worlds_.clear();
    world_->clear();
    int selected = 0;
    for (const auto& entry : worlds) {
        if (worlds_.size() >= kMaxWorlds) {
            break;
        }
        if (entry.first == 0) {
            continue;
        }
        if (entry.first == options.homeWorld) {
            selected = static_cast<int>(worlds_.size());
        }
        worlds_.push_back(entry);
        world_->addItem(ToQt(entry.second));
    }
    // An empty list gets index -1, so nothing is shown as chosen.
    world_->setCurrentIndex(worlds_.empty() ? -1 : selected);

    emblems_->setText(ToQt(options.emblemsFolder));
    guilds_->setText(ToQt(options.guildsFolder));
    logs_->setText(ToQt(options.logsFolder));
    hosts_->ShowHosts(options);
    interval_->setValue(options.queryTime);
    duration_->setValue(options.notifyDuration);
    logMatch_->setChecked(options.logMatch != 0);
    useLcd_->setChecked(options.useLcd != 0);
    notifications_->setChecked(options.popupMessage != 0);
    emblemsCheck_->setChecked(options.displayEmblems != 0);
    updates_->setChecked(options.checkUpdates != 0);
    ruins_->setChecked(options.notifyRuins != 0);
    desktopNotices_->setChecked(options.desktopNotifications != 0);
    // QButtonGroup::button returns null for an id it lacks, so an out-of-range sound or language
    // leaves the radios as they were.
    if (auto* radio = sound_->button(options.sound)) {
        radio->setChecked(true);
    }
    if (auto* radio = language_->button(options.language)) {
        radio->setChecked(true);
    }
    // A protocol missing from kProtocols leaves the entry unchanged.
    for (std::size_t i = 0; i < std::size(kProtocols); ++i) {
        if (kProtocols[i] == options.protocol) {
            protocol_->setCurrentIndex(static_cast<int>(i));
        }
    }
}

void COptionsDlg::accept() {
    // An index outside worlds_, such as -1 on an empty list, keeps working_'s home world and name.
    const int index = world_->currentIndex();
    if (index >= 0 && index < static_cast<int>(worlds_.size())) {
        working_.homeWorld = worlds_[static_cast<std::size_t>(index)].first;
        working_.homeWorldName = worlds_[static_cast<std::size_t>(index)].second;
    }
    working_.emblemsFolder = FromQt(emblems_->text());
    working_.guildsFolder = FromQt(guilds_->text());
    working_.logsFolder = FromQt(logs_->text());
    hosts_->ApplyTo(working_);
    working_.queryTime = interval_->value();
    working_.notifyDuration = duration_->value();
    working_.logMatch = logMatch_->isChecked() ? 1 : 0;
    working_.useLcd = useLcd_->isChecked() ? 1 : 0;
    working_.popupMessage = notifications_->isChecked() ? 1 : 0;
    working_.displayEmblems = emblemsCheck_->isChecked() ? 1 : 0;
    working_.checkUpdates = updates_->isChecked() ? 1 : 0;
    working_.notifyRuins = ruins_->isChecked() ? 1 : 0;
    working_.desktopNotifications = desktopNotices_->isChecked() ? 1 : 0;
    const int protocol = protocol_->currentIndex();
    // The same guard for the protocol: an index with no entry in kProtocols keeps the stored
    // protocol.
    if (protocol >= 0 && protocol < static_cast<int>(std::size(kProtocols))) {
        working_.protocol = kProtocols[protocol];
    }
    // checkedId is -1 when no radio is checked, which keeps the stored value.
    if (sound_->checkedId() >= 0) {
        working_.sound = sound_->checkedId();
    }
    if (language_->checkedId() >= 0) {
        working_.language = language_->checkedId();
    }
    // Called last so working_ is complete before the dialog closes with the Accepted result.
    QDialog::accept();
}

// The version label's text, as set from the product texts' version line at construction.
QString COptionsDlg::VersionText() const {
    return version_->text();
}

} // namespace velmora
