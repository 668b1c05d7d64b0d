/*
 * Describes the two settings classes to the reflection system, tying each field's name to its
 * member, and gives the content library its decoder for ".gif" files.
 */
#include "engine/platform/register_platform_types.h"

#include "engine/content/content_library.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/gif.h"
#include "engine/platform/http_settings.h"
#include "engine/reflect/type_builder.h"

namespace engine {

void RegisterPlatformTypes() {
  TypeBuilder<AppSettings>("AppSettings")
      .Field("identifier", &AppSettings::identifier)
      .Field("title", &AppSettings::title)
      .Field("screenSize", &AppSettings::screenSize);
  // A member added to HttpSettings stays out of this description until it gets a Field line here.
  TypeBuilder<HttpSettings>("HttpSettings")
      .Field("connectTimeout", &HttpSettings::connectTimeout)
      .Field("totalTimeout", &HttpSettings::totalTimeout)
      .Field("maxBodyBytes", &HttpSettings::maxBodyBytes)
      .Field("maxRedirects", &HttpSettings::maxRedirects);
  // A damaged file decodes to null, which the library reports with the file's name.
  ContentLibrary::RegisterDecoder(".gif", [](const std::filesystem::path& file) {
    std::string error;
    // The cast drops the type but shares ownership, so the image is still destroyed as its real
    // type.
    return std::static_pointer_cast<void>(LoadGif(file, error));
  });
}

}  // namespace engine
