/*
 * Creates the shared record on the first call and returns it.
 */
#include "app/app_globals.h"

namespace hallbrook {

AppGlobals& Globals() {
  static AppGlobals globals;
  return globals;
}

}  // namespace hallbrook
