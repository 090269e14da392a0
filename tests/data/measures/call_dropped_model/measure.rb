# Calls objects whose model the script let go of, and reports each call
# that raises the error of an object that belongs to no model, and what they
# answer when asked whether they live and what they are; an object removed
# from a model that lives still answers.
class CallDroppedModel < Vantora::Measure::ModelMeasure
  def name
    'Call Dropped Model'
  end

  def dropped_space
    Vantora.exampleModel.getSpaces[0]
  end

  def dropped_coil
    Vantora::CoilHeatingGas.new(Vantora::Model.new)
  end

  def raises_no_model
    yield
    false
  rescue RuntimeError => e
    e.message.include?('belongs to no model')
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    space = dropped_space
    coil = dropped_coil
    # The models are garbage now; collected, they are gone.
    GC.start(full_mark: true, immediate_sweep: true)
    calls = [
      ['floorArea', -> { space.floorArea }],
      ['surfaces', -> { space.surfaces }],
      ['thermalZone', -> { space.thermalZone }],
      ['nameString', -> { space.nameString }],
      ['setName', -> { space.setName('Gone') }],
      ['getString', -> { space.getString(1) }],
      ['model', -> { space.model }],
      ['to_ParentObject', -> { space.to_ParentObject }],
      ['remove', -> { space.remove }],
      ['burnerEfficiency', -> { coil.burnerEfficiency }],
      ['setBurnerEfficiency', -> { coil.setBurnerEfficiency(0.9) }],
      ['to_CoilHeatingGas', -> { coil.to_CoilHeatingGas }]
    ]
    calls.each do |label, call|
      raises_no_model(&call) ? runner.registerInfo(label) : runner.registerError("#{label}: no error")
    end
    answers = [
      ['initialized', -> { space.initialized }],
      ['handle', -> { space.handle }],
      ['text', -> { space.to_s }],
      ['inspection', -> { space.inspect }],
      ['coil text', -> { coil.to_s }],
      ['coil inspection', -> { coil.inspect }]
    ]
    answers.each do |label, call|
      runner.registerValue(label, call.call)
    rescue RuntimeError => e
      runner.registerError("#{label}: #{e.message}")
    end
    removed = Vantora::Space.new(model)
    removed.remove
    if removed.floorArea == 0.0 && removed.surfaces.empty? && !removed.initialized
      runner.registerInfo('a removed space answers')
    else
      runner.registerError('a removed space answers: failed')
    end
    runner.errors.empty?
  end
end

CallDroppedModel.new.registerWithApplication
