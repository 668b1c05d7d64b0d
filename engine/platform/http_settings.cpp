/*
 * Refuses limits under which no download could finish; zero redirects is allowed.
 */
#include "engine/platform/http_settings.h"

namespace engine {

void HttpSettings::Check() const {
  // Negating the test also catches NaN, which `<= 0` would let through.
  if (!(connectTimeout > 0)) Refuse("connectTimeout", "must be more than 0 seconds");
  if (!(totalTimeout > 0)) Refuse("totalTimeout", "must be more than 0 seconds");
  if (maxBodyBytes <= 0) Refuse("maxBodyBytes", "must be more than 0");
  if (maxRedirects < 0) Refuse("maxRedirects", "must not be negative");
}

}  // namespace engine
