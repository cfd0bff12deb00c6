/*
 * Checks a mesh before a view keeps it, with the constructor going through the same setter as
 * later changes.
 */
#include "engine/MeshView.h"

#include <string>

#include "engine/Log.h"

namespace Engine {

MeshView::MeshView(MeshRef mesh, MaterialKind material) : RenderView(RenderViewKind::Mesh), material_(material) {
    SetMesh(std::move(mesh));
}

void MeshView::SetMesh(MeshRef mesh) {
    // A null mesh skips the check and simply clears the view.
    if (mesh && !mesh->IsWellFormed()) {
        Log::Error("[Render] A mesh with " + std::to_string(mesh->VertexCount()) + " vertices and " +
                   std::to_string(mesh->indices.size()) +
                   " indices is not well formed (indices past the vertices, or arrays of different lengths); "
                   "the view draws nothing");
        // Drops the previous mesh too, so a refusal leaves no old geometry.
        mesh_.reset();
        return;
    }
    mesh_ = std::move(mesh);
}

}  // namespace Engine
