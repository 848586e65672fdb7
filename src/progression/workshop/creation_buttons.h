#pragma once

#include <string_view>

#include "actors/items/crafting_templates.h"
#include "progression/press_button.h"

// The workshop's three rows of buttons: the sections, the kinds of one section, and the designs of one kind.
namespace kelvoran {

// A section's tab. The open one owns the kinds, the designs and the sheet of its section.
class obj_CreationSectionParent : public PressButton {
 public:
  explicit obj_CreationSectionParent(CraftSection section);

  // It answers even while a panel is open.
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // Opens it without a word to the armory: its content follows at the next step.
  void Choose();

  const CraftSection TYPEID;
  bool chosen = false;

 private:
  void OnPress() override;
  void BuildContent() const;

  bool build = false;
};

// What the kind and design buttons share: a small pointed button, green while chosen, with a red "!" while
// something behind it is new.
class obj_EquipmentCreationParent : public PressButton {
 public:
  explicit obj_EquipmentCreationParent(std::string_view name);

  void OnDraw(Canvas& canvas) override;

  const std::string_view name;

 protected:
  virtual bool IsChosen() const = 0;
  virtual bool IsNew() const = 0;
  virtual bool IsAvailable() const { return true; }
};

// One kind of item. Choosing it lists its designs in place of the others and empties the sheet; the kinds
// of personal gear also build a sheet of their own number of rows.
class obj_KindCreationButton : public obj_EquipmentCreationParent {
 public:
  explicit obj_KindCreationButton(CraftKind kind);

  const CraftKind CASEID;
  bool chosen = false;

 private:
  void OnPress() override;
  bool IsChosen() const override { return chosen; }
  bool IsNew() const override;
};

// One design. Choosing a researched one puts its rows on the sheet, with no points bought.
class obj_DesignCreationButton : public obj_EquipmentCreationParent {
 public:
  explicit obj_DesignCreationButton(const CraftingTemplate& design);

  const CraftingTemplate& design;

 private:
  void OnPress() override;
  bool IsChosen() const override;
  bool IsNew() const override;
  bool IsAvailable() const override;
};

}  // namespace kelvoran
