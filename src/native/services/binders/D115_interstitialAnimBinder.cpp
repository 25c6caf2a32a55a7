/*
 * Registers com_InterstitialAnim with the object factory; this has to run before
 * com_InterstitialAnim::CreateInstance is used.
 */
#include "native/services/binders/D115_interstitialAnimBinder.h"

#include "native/services/binders/D115_interstitialAnim/com_InterstitialAnim.h"
#include "toolkit/ObjectFactory.h"

namespace UI::D115_interstitialAnim {

void D115_interstitialAnimBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_InterstitialAnim>();
}

}  // namespace UI::D115_interstitialAnim
