# Gives every outdoor wall that faces south one window, centred, that covers
# the asked fraction of the wall; the windows and doors it had are removed.
class SetSouthWindowToWallRatio < Vantora::Measure::ModelMeasure
  def name
    'Set South Window To Wall Ratio'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    args << Vantora::Measure::VTArgument.makeDoubleArgument('ratio', true)
    args
  end

  def south_facing?(surface)
    (surface.azimuth - Math::PI).abs < Math::PI / 4
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    ratio = runner.getDoubleArgumentValue('ratio', user_arguments)
    return runner.registerError("A ratio of #{ratio} leaves no wall.") unless ratio.positive? && ratio < 1

    walls = model.getSurfaces.select do |surface|
      surface.surfaceType == 'Wall' && surface.outsideBoundaryCondition == 'Outdoors' && south_facing?(surface)
    end
    scale = Math.sqrt(ratio)
    walls.sort_by(&:nameString).each do |wall|
      wall.subSurfaces.each(&:remove)
      corners = wall.vertices
      centre = Vantora::Point3d.new(corners.sum(&:x) / corners.size, corners.sum(&:y) / corners.size,
                                    corners.sum(&:z) / corners.size)
      # Each corner moves towards the centre, so the window keeps the wall's winding.
      window_corners = corners.map do |corner|
        offset = corner - centre
        centre + Vantora::Vector3d.new(offset.x * scale, offset.y * scale, offset.z * scale)
      end
      window = Vantora::SubSurface.new(window_corners, model)
      window.setName("#{wall.nameString} Window")
      window.setSubSurfaceType('FixedWindow')
      return runner.registerError("#{wall.nameString} refused its window.") unless window.setSurface(wall)

      runner.registerInfo("#{window.nameString}: #{window.grossArea.round(2)} of #{wall.grossArea.round(2)} m2.")
    end
    runner.registerValue('windows', walls.size)
    true
  end
end

SetSouthWindowToWallRatio.new.registerWithApplication
