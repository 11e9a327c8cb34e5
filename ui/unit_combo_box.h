#pragma once

#include <QComboBox>
#include <functional>
#include <utility>

namespace vantile::ui {

// A non-editable unit list that is filled each time it is opened: the drop-down handler runs
// (the model fills its rows and the view re-reads them) before the popup shows the rows.
class UnitComboBox : public QComboBox {
  public:
    explicit UnitComboBox(QWidget* parent = nullptr);

    void set_drop_down_handler(std::function<void()> handler) { drop_down_ = std::move(handler); }
    void showPopup() override;

  private:
    std::function<void()> drop_down_;
};

}  // namespace vantile::ui
