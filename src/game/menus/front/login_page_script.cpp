/*
 * Registers the account page with the engine as a component.
 */
#include "game/menus/front/login_page_script.h"

namespace zy {

ZY_COMPONENT(LoginPageScript);

}  // namespace zy
