/*
 * Ties the cleaning components to the text names they are registered under. It holds no game
 * logic: one function adds the classes to the registry it is given. A new component needs both its
 * include and its line here.
 */
#include "cleaning/chuabenh.h"
#include "cleaning/clear_bubble.h"
#include "cleaning/clear_bubble_screen2.h"
#include "cleaning/clear_kemduong.h"
#include "cleaning/clear_kemduongthe.h"
#include "cleaning/clear_longmayroi.h"
#include "cleaning/clear_tannhan.h"
#include "cleaning/clear_tocroi.h"
#include "cleaning/clear_vunbanh.h"
#include "cleaning/clear_water.h"
#include "cleaning/creat_eff_longmay.h"
#include "cleaning/drap_phan.h"
#include "cleaning/drap_thuoc.h"
#include "cleaning/khanmat.h"
#include "cleaning/lammomun.h"
#include "cleaning/nanmun.h"
#include "cleaning/ruamat.h"
#include "cleaning/show_kem.h"
#include "cleaning/show_kemduongda.h"
#include "cleaning/tomatla.h"
#include "game/subsystems.h"
#include "engine/scene/registry.h"

namespace pimble {

// Each name repeats its class name exactly, including the small first letter of showKemduongda and
// the underscore in ClearBubble_Screen2. Changing a string changes the key, even if the class
// stays as it is. The shared bases CreamShowStep, CreamWipeStep and RinseStep are not listed,
// since their pure virtual methods mean no object of them can be created.
void registerCleaningComponents(Registry& registry) {
  registry.add<ClearWater>("ClearWater");
  registry.add<Khanmat>("Khanmat");
  registry.add<ClearTocroi>("ClearTocroi");
  registry.add<Nanmun>("Nanmun");
  registry.add<Chuabenh>("Chuabenh");
  registry.add<Lammomun>("Lammomun");
  registry.add<ShowKem>("ShowKem");
  registry.add<ClearKemduong>("ClearKemduong");
  registry.add<showKemduongda>("showKemduongda");
  registry.add<ClearKemduongthe>("ClearKemduongthe");
  registry.add<DrapPhan>("DrapPhan");
  registry.add<DrapThuoc>("DrapThuoc");
  registry.add<ClearTannhan>("ClearTannhan");
  registry.add<ClearVunbanh>("ClearVunbanh");
  registry.add<ClearBubble>("ClearBubble");
  registry.add<ClearBubble_Screen2>("ClearBubble_Screen2");
  registry.add<Ruamat>("Ruamat");
  registry.add<Tomatla>("Tomatla");
  registry.add<ClearLongmayroi>("ClearLongmayroi");
  registry.add<CreatEffLongmay>("CreatEffLongmay");
}

}  // namespace pimble
