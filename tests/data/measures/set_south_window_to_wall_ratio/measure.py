"""Gives every outdoor wall that faces south one window, centred, that covers
the asked fraction of the wall; the windows and doors it had are removed."""

import math

import vantora


def south_facing(surface):
    return abs(surface.azimuth() - math.pi) < math.pi / 4


class SetSouthWindowToWallRatio(vantora.measure.ModelMeasure):
    def name(self):
        return "Set South Window To Wall Ratio"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        args.append(vantora.measure.VTArgument.makeDoubleArgument("ratio", True))
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        ratio = runner.getDoubleArgumentValue("ratio", user_arguments)
        if not 0 < ratio < 1:
            return runner.registerError(f"A ratio of {ratio} leaves no wall.")

        walls = [surface for surface in model.getSurfaces()
                 if surface.surfaceType() == "Wall" and surface.outsideBoundaryCondition() == "Outdoors"
                 and south_facing(surface)]
        scale = math.sqrt(ratio)
        for wall in sorted(walls, key=lambda w: w.nameString()):
            for sub_surface in wall.subSurfaces():
                sub_surface.remove()
            corners = wall.vertices()
            centre = vantora.model.Point3d(sum(c.x() for c in corners) / len(corners),
                                           sum(c.y() for c in corners) / len(corners),
                                           sum(c.z() for c in corners) / len(corners))
            # Each corner moves towards the centre, so the window keeps the wall's winding.
            window_corners = []
            for corner in corners:
                offset = corner - centre
                window_corners.append(centre + vantora.model.Vector3d(offset.x() * scale, offset.y() * scale,
                                                                      offset.z() * scale))
            window = vantora.model.SubSurface(window_corners, model)
            window.setName(f"{wall.nameString()} Window")
            window.setSubSurfaceType("FixedWindow")
            if not window.setSurface(wall):
                return runner.registerError(f"{wall.nameString()} refused its window.")
            runner.registerInfo(f"{window.nameString()}: {round(window.grossArea(), 2)} of {round(wall.grossArea(), 2)} m2.")
        runner.registerValue("windows", len(walls))
        return True


SetSouthWindowToWallRatio().registerWithApplication()
