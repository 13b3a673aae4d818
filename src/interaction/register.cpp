/*
 * Fills the registry it is handed with one entry per interaction component, pairing a C++ class
 * with the string that stands for it. The function keeps no state of its own.
 */
#include "game/subsystems.h"
#include "interaction/active_to_play.h"
#include "interaction/check_show_gr.h"
#include "interaction/drap_item.h"
#include "interaction/finish_screen.h"
#include "interaction/get_help_with_name.h"
#include "interaction/get_local_pos_to_use_drap.h"
#include "interaction/hint_hand.h"
#include "interaction/item_first.h"
#include "interaction/press_button_in_dialog_quit.h"
#include "interaction/press_hop_kem.h"
#include "interaction/show_helps.h"
#include "interaction/show_popup.h"
#include "interaction/soap_destroy.h"
#include "interaction/sorting_layer.h"
#include "interaction/tween_manager.h"
#include "interaction/tween_press.h"
#include "interaction/tween_press2.h"
#include "interaction/tween_scroll_eff.h"
#include "engine/scene/registry.h"

namespace pimble {

// A component that is not listed here gets no entry from this function, so a new class needs its
// own line. Each string repeats its class name exactly, and the compiler can't check that the two
// agree. TweenPress and TweenPress2 are separate entries although both derive from PressSpring,
// which has none here.
void registerInteractionComponents(Registry& registry) {
  registry.add<DrapItem>("DrapItem");
  registry.add<GetLocalPosToUseDrap>("GetLocalPosToUseDrap");
  registry.add<ActiveToPlay>("ActiveToPlay");
  registry.add<ItemFirst>("ItemFirst");
  registry.add<FinishScreen>("FinishScreen");
  registry.add<GetHelpWithName>("GetHelpWithName");
  registry.add<ShowHelps>("ShowHelps");
  registry.add<CheckShowGR>("CheckShowGR");
  registry.add<TweenPress>("TweenPress");
  registry.add<TweenPress2>("TweenPress2");
  registry.add<PressButtonInDialogQuit>("PressButtonInDialogQuit");
  registry.add<SortingLayer>("SortingLayer");
  registry.add<SoapDestroy>("SoapDestroy");
  registry.add<ShowPopup>("ShowPopup");
  registry.add<TweenManager>("TweenManager");
  registry.add<PressHopKem>("PressHopKem");
  registry.add<TweenScrollEff>("TweenScrollEff");
  registry.add<HintHand>("HintHand");
}

}  // namespace pimble
