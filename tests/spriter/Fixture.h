/*
 * Holds one Spriter project as XML text that the reader, playback and display tests parse into an
 * animation set. They expect exact numbers worked out from it, so a changed key time, pivot or
 * position here alters results in several test files at once.
 */
#pragma once
/// A small hero: a body and an arm that hangs from a bone, a looping walk and a fall that plays once.

#include <string>

namespace spriter::test {

// The details matter to the tests: the body's walk keys override its file's pivot of 0.9, the
// arm's file name starts with a slash that must not reach the texture name, and the mainline key
// at 200 drops the arm so that it gets hidden. The first shoulder key turns the bone by 90 degrees
// and the second lets it back to 0, which moves the arm although its own timeline has a single
// key.
inline const std::string HERO = R"(<?xml version="1.0" encoding="UTF-8"?>
<animation_data>
  <folder id="0">
    <file id="0" name="body.png" width="40" height="60" pivot_x="0.9" pivot_y="0.9"/>
    <file id="1" name="/arm.png" width="20" height="10"/>
  </folder>
  <entity id="0" name="hero">
    <animation id="0" name="walk" length="300">
      <mainline>
        <key id="0">
          <bone_ref id="0" timeline="2" key="0"/>
          <object_ref id="0" timeline="0" key="0" z_index="0"/>
          <object_ref id="1" parent="0" timeline="1" key="0" z_index="1"/>
        </key>
        <key id="1" time="100">
          <bone_ref id="0" timeline="2" key="1"/>
          <object_ref id="0" timeline="0" key="1" z_index="0"/>
          <object_ref id="1" parent="0" timeline="1" key="0" z_index="1"/>
        </key>
        <key id="2" time="200">
          <bone_ref id="0" timeline="2" key="1"/>
          <object_ref id="0" timeline="0" key="2" z_index="0"/>
        </key>
      </mainline>
      <timeline id="0" name="body">
        <key id="0"><object folder="0" file="0" pivot_x="0.5" pivot_y="0"/></key>
        <key id="1" time="100" spin="-1"><object folder="0" file="0" x="10" angle="350" pivot_x="0.5" pivot_y="0"/></key>
        <key id="2" time="200"><object folder="0" file="0" x="20" angle="10" pivot_x="0.5" pivot_y="0"/></key>
      </timeline>
      <timeline id="1" name="arm">
        <key id="0"><object folder="0" file="1" x="10" pivot_y="0.5"/></key>
      </timeline>
      <timeline id="2" name="shoulder">
        <key id="0"><bone y="50" angle="90"/></key>
        <key id="1" time="100"><bone y="50"/></key>
      </timeline>
    </animation>
    <animation id="1" name="fall" length="200" looping="false">
      <mainline>
        <key id="0"><object_ref id="0" timeline="0" key="0"/></key>
        <key id="1" time="100"><object_ref id="0" timeline="0" key="1"/></key>
      </mainline>
      <timeline id="0">
        <key id="0"><object folder="0" file="0"/></key>
        <key id="1" time="100"><object folder="0" file="0" x="100" a="0.5"/></key>
      </timeline>
    </animation>
  </entity>
</animation_data>
)";

}  // namespace spriter::test
