#pragma once
// The magic stick's laser: fires the chosen beam from its fire point while the laser
// button is held. The "A"/"D" keys or the horizontal stick step through the beams.
#include <vector>

#include "engine/reflect/template.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LaserBeam;
class LaserSparks;

class LaserEmitter : public engine::Component {
 public:
  static inline engine::Ref<LaserEmitter> instance;

  engine::Ref<engine::SceneObject> FirePoint;
  std::vector<engine::Template> Prefabs;
  int Prefab = 0;
  engine::Ref<engine::SceneObject> Instance;
  engine::Ref<LaserBeam> LaserScript;
  engine::Ref<LaserSparks> LaserScript2;
  float buttonSaver = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Steps the chosen beam by `count`, wrapping round the list.
  void Counter(int count);
  void LaserButtonDown();
  void LaserButtonUp();
};
