/*
 * Swaps the shared material of a mummy's skinned mesh between two choices, starting with
 * mummyMaterial when the component wakes.
 */
#include "enemies/change_mummy_texture.h"

#include "engine/render/renderer.h"

void ChangeMummyTexture::awake() {
  ResetMummyTexture();
}

void ChangeMummyTexture::ResetMummyTexture() {
  if (skinMeshRender && mummyMaterial) skinMeshRender->set_shared_material(mummyMaterial);
}

void ChangeMummyTexture::SetMummyBlackTexture() {
  if (skinMeshRender && mummyBlackMaterial) skinMeshRender->set_shared_material(mummyBlackMaterial);
}
