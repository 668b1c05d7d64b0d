/*
 * Checks how codec::Read turns JSON into typed values and what it refuses, from plain numbers to
 * colours, enumerations and optional text. Most tests go through Refusal, which parses the text,
 * reads it with a NoLinks context and returns the error message, empty on success; Reads reduces
 * that to a yes or no. Numbers out of range must be refused with an error instead of being
 * wrapped.
 */
#include "engine/reflect/codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/type_builder.h"

namespace {
using engine::FieldError;
using engine::Json;
namespace codec = engine::codec;

// Plain values need nothing from the file they are read from.
struct NoLinks : engine::LinkContext {
  engine::SceneObject* FindObject(const std::string&) override { return nullptr; }
  engine::Object* LoadAsset(const std::string&) override { return nullptr; }
  std::shared_ptr<const engine::TemplateData> LoadTemplate(const std::string&) override {
    return nullptr;
  }
  // Valid scene indices are therefore 0 to 2.
  int SceneCount() override { return 3; }
};

// Whether `text` reads into a T, and the error when it does not.
template <class T>
std::string Refusal(const std::string& text, T& out) {
  NoLinks links;
  try {
    codec::Read(Json::parse(text), out, links);
    // Empty stands for success, so the tests rely on a FieldError having a message. Other
    // exceptions, such as a parse error in the JSON, pass through and fail the test.
    return "";
  } catch (const FieldError& e) {
    return e.what();
  }
}

template <class T>
bool Reads(const std::string& text) {
  T out{};
  return Refusal(text, out).empty();
}

// Content values never wrap: a value past the field's range is refused, not taken
// modulo its width.
TEST(CodecTest, IntegersFitTheirTypeOrAreRefused) {
  // The rows sit on either side of the types' limits. 4294967297 is 2^32 + 1 and would wrap to 1
  // in 32 bits. 2.0 is refused although its value is whole, because it is written as a fraction.
  const struct {
    const char* text;
    bool asInt, asUint8, asUint32, asInt64, asUint64;
  } cases[] = {
      {"0", true, true, true, true, true},
      {"-1", true, false, false, true, false},
      {"255", true, true, true, true, true},
      {"256", true, false, true, true, true},
      {"2147483647", true, false, true, true, true},
      {"2147483648", false, false, true, true, true},
      {"-2147483648", true, false, false, true, false},
      {"-2147483649", false, false, false, true, false},
      {"4294967297", false, false, false, true, true},
      {"9223372036854775808", false, false, false, false, true},
      {"18446744073709551615", false, false, false, false, true},
      {"18446744073709551616", false, false, false, false, false},  // read as a fraction
      {"1.5", false, false, false, false, false},
      {"2.0", false, false, false, false, false},
      {"\"3\"", false, false, false, false, false},
      {"true", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Reads<int>(c.text), c.asInt) << c.text;
    EXPECT_EQ(Reads<std::uint8_t>(c.text), c.asUint8) << c.text;
    EXPECT_EQ(Reads<std::uint32_t>(c.text), c.asUint32) << c.text;
    EXPECT_EQ(Reads<std::int64_t>(c.text), c.asInt64) << c.text;
    EXPECT_EQ(Reads<std::uint64_t>(c.text), c.asUint64) << c.text;
  }
  // Starting from 7 shows that a refused read leaves the target untouched.
  int wrapped = 7;
  EXPECT_EQ(Refusal("4294967297", wrapped),
            "expected a whole number from -2147483648 to 2147483647, got 4294967297");
  EXPECT_EQ(wrapped, 7);
  std::uint64_t largest = 0;
  EXPECT_EQ(Refusal("18446744073709551615", largest), "");
  EXPECT_EQ(largest, UINT64_MAX);
}

TEST(CodecTest, FloatsStayWithinTheirRange) {
  // The largest float is about 3.4028e38, which lies between these two.
  EXPECT_TRUE(Reads<float>("3.4e38"));
  EXPECT_FALSE(Reads<float>("3.5e38"));
  EXPECT_FALSE(Reads<float>("-1e39"));
  EXPECT_TRUE(Reads<double>("1e300"));
  EXPECT_TRUE(Reads<float>("-12"));
  // The message counts items from zero, so the middle component is item 1.
  engine::Vec3 v;
  EXPECT_EQ(Refusal("[0, 1e39, 0]", v),
            "item 1: expected a number within the range of a float, got 1e+39");
}

// A colour is four components, r g b a, written as numbers or as hex digits.
TEST(CodecTest, ColoursHaveFourComponents) {
  // Hex digits go in pairs, each divided by 255: 80 is 128, so that alpha is 128 / 255, about 0.5.
  const struct {
    const char* text;
    engine::Vec4 colour;
  } good[] = {
      {"[1, 0.5, 0, 0.25]", {1, 0.5f, 0, 0.25f}},
      {"\"#FF000080\"", {1, 0, 0, 128 / 255.0f}},
      {"\"#00ff00\"", {0, 1, 0, 1}},  // alpha left out is opaque
  };
  for (const auto& c : good) {
    engine::Vec4 read;
    ASSERT_EQ(Refusal(c.text, read), "") << c.text;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(read[i], c.colour[i]) << c.text;
  }
  // "#-1ffff" has a valid length, six characters after the #, so the sign itself must be caught; a
  // lenient number parser would accept "-1" as a pair.
  for (const char* bad : {"[1, 1, 1]", "[1, 1, 1, 1, 1]", "\"#-1ffff\"", "\"#gg0000\"", "\"#ff00\"",
                          "\"ff000000\"", "[1, 1, \"1\", 1]"})
    EXPECT_FALSE(Reads<engine::Vec4>(bad)) << bad;
}

enum class Gait { Walk = 1, Trot = 2 };

TEST(CodecTest, EnumerationsByNameOrValueWithoutWrapping) {
  // The names have to be registered before the first read by name.
  engine::RegisterEnum<Gait>("Gait", {{"Walk", Gait::Walk}, {"Trot", Gait::Trot}});
  Gait gait = Gait::Trot;
  EXPECT_EQ(Refusal("\"Walk\"", gait), "");
  EXPECT_EQ(gait, Gait::Walk);
  EXPECT_EQ(Refusal("2", gait), "");
  EXPECT_EQ(gait, Gait::Trot);
  // 2^32 + 1 would wrap to Walk.
  EXPECT_NE(Refusal("4294967297", gait), "");
  EXPECT_NE(Refusal("1.5", gait), "");
  EXPECT_EQ(gait, Gait::Trot);
}

TEST(CodecTest, SceneIndicesNameAScene) {
  NoLinks links;  // three scenes
  for (int index : {0, 2}) EXPECT_EQ(codec::ReadSceneIndex(Json(index), links), index);
  // 3 is the scene count itself, one past the last index; 4294967296 is 2^32 and would wrap to 0,
  // a valid index.
  for (const char* bad : {"3", "-1", "4294967296", "1.5"})
    EXPECT_THROW(codec::ReadSceneIndex(Json::parse(bad), links), FieldError) << bad;
}

}  // namespace

// An optional text is absent when null, and an empty text is a value like any other.
TEST(CodecTest, OptionalValuesTellAbsentFromEmpty) {
  // Starts filled, so null has to clear it rather than leave it alone.
  std::optional<std::string> text = "before";
  EXPECT_EQ(Refusal("null", text), "");
  EXPECT_FALSE(text.has_value());
  // Json() is null and Json("") is a string, so the difference survives writing as well as
  // reading.
  EXPECT_EQ(codec::Write(text), Json());
  EXPECT_EQ(Refusal("\"\"", text), "");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "");
  EXPECT_EQ(codec::Write(text), Json(""));
  EXPECT_NE(Refusal("7", text), "") << "a number is no text";
  EXPECT_EQ(codec::TypeName<std::optional<std::string>>(), "optional<string>");
}
