#pragma once

#include <QByteArray>
#include <QWidget>

#include <filesystem>

namespace velmora {

// Shows one picture file (the emblem of the last claim). The file's bytes are
// kept and decoded at each paint; an empty control is filled light grey.
class CPictureCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

    explicit CPictureCtrl(QWidget* parent = nullptr);

    // Forgets the present picture, then reads the file. False (and empty)
    // when it cannot be read or is larger than kMaxPictureBytes.
    bool LoadPicture(const std::filesystem::path& path);
    void ClearPicture();

    bool IsLoaded() const { return loaded_; }
    QSize PictureSize() const { return {static_cast<int>(width_), static_cast<int>(height_)}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray bytes_;
    bool loaded_ = false;
    unsigned width_ = 0;
    unsigned height_ = 0;
};

} // namespace velmora
